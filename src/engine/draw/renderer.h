#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

class Painter;

/// What an object shows to the cameras while the component runs. An object has at most one.
class Renderer : public Component {
 public:
  /// Higher orders are drawn over lower ones; equal ones in tree order.
  int SortingOrder() const { return m_sortingOrder; }
  void SetSortingOrder(int order) { m_sortingOrder = order; }

  /// Holds all that it draws, in its object's units.
  const Bounds& LocalBounds() const { return m_localBounds; }
  /// `toWorld` is its object's place.
  virtual void Draw(Painter& painter, const Affine& toWorld) const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// For a renderer that no camera can rule out.
  static constexpr Bounds kEverywhere{Vec2(-1e9F), Vec2(1e9F)};

  void SetLocalBounds(const Bounds& bounds) { m_localBounds = bounds; }

 private:
  Bounds m_localBounds;
  int m_sortingOrder = 0;
};
