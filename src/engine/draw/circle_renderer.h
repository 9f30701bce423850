#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/draw/painter.h"
#include "engine/draw/renderer.h"

/// A plain round shape whose edge is smooth and sharp at any size.
class CircleRenderer final : public Renderer {
 public:
  enum class Shape {
    Disc,
    Ring,
    /// Everything but the disc.
    Outside
  };

  /// `radius` is in its object's units.
  CircleRenderer(Shape shape, float radius, const Color& color, int sortingOrder = 0);

  /// Unreached: the game never runs this.
  float Radius() const { return m_radius; }
  /// Unreached: the game never runs this.
  void SetRadius(float radius) { m_radius = radius; }
  /// A ring's width in world units, whatever its object's scale.
  void SetThickness(float thickness) { m_thickness = thickness; }
  /// Fades the edges over this many world units, for a glow.
  void SetSoftness(float softness) { m_softness = softness; }
  /// Unreached: the game never runs this.
  const Color& GetColor() const { return m_color; }
  /// Unreached: the game never runs this.
  void SetColor(const Color& color) { m_color = color; }

  void Draw(Painter& painter, const Affine& toWorld) const override;

 private:
  /// A circle about the centre, in world units, and the opacity on it.
  struct Stop {
    float radius;
    float alpha;
  };

  void DrawBand(Painter& painter, Vec2 center, Stop inner, Stop outer, int segments) const;

  Shape m_shape;
  float m_radius;
  float m_thickness = 0.1F;
  float m_softness = 0;
  Color m_color;
  mutable std::vector<Painter::Point> m_strip;
};
