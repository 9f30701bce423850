#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

class Painter;

/// What a graphic takes from the objects above it.
struct GraphicContext {
  Affine toScreen;
  /// Its rectangle, in its own units.
  Bounds box;
  /// Its own colour, faded by the groups.
  Color color;
  bool grey = false;
};

/// Something drawn in an object's rectangle on a canvas. Those of one object draw in the order they were added.
class Graphic : public Component {
 public:
  const Color& GetColor() const { return m_color; }
  void SetColor(const Color& color) { m_color = color; }
  float Alpha() const { return m_color.a; }
  void SetAlpha(float alpha) { m_color.a = alpha; }

  /// Whether its rectangle stops pointers. Off at first: controls need no graphic to be hit.
  bool IsRaycastTarget() const { return m_raycastTarget; }
  void SetRaycastTarget(bool target) { m_raycastTarget = target; }
  /// How far beyond its rectangle it is hit.
  float HitPadding() const { return m_hitPadding; }
  /// Unreached: the game never runs this.
  void SetHitPadding(float padding) { m_hitPadding = padding; }

  /// Drawn without hue. Everything below a control that is not interactable is, whatever this says.
  bool IsGrey() const { return m_grey; }
  void SetGrey(bool grey) { m_grey = grey; }

  virtual void Draw(Painter& painter, const GraphicContext& context) = 0;

 private:
  Color m_color;
  float m_hitPadding = 0;
  bool m_raycastTarget = false;
  bool m_grey = false;
};

/// An invisible rectangle that stops pointers.
class HitArea final : public Graphic {
 public:
  HitArea() { SetRaycastTarget(true); }

  void Draw(Painter& /*painter*/, const GraphicContext& /*context*/) override {}
};
