#pragma once

#include <string>

#include "engine/core/geometry.h"

class SceneObject;

/// Points of a rectangle as fractions of its size, for anchors and pivots.
namespace Anchor {
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTop{0.5F, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kLeft{0, 0.5F};
constexpr Vec2 kCenter{0.5F, 0.5F};
constexpr Vec2 kRight{1, 0.5F};
constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kBottom{0.5F, 0};
constexpr Vec2 kBottomRight{1, 0};
}  // namespace Anchor

/// Distances inward from the four edges of a rectangle.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  static constexpr Insets Sides(float horizontal, float vertical) {
    return {horizontal, vertical, horizontal, vertical};
  }
};

inline Bounds Inset(const Bounds& box, const Insets& insets) {
  return {box.min + Vec2(insets.left, insets.bottom), box.max - Vec2(insets.right, insets.top)};
}

/// Where a rectangle goes in its parent:  `At(Anchor::kTopLeft, {30, -30}, {120, 120})`,  `Fill(Insets::All(20))`.
struct Place {
  Vec2 anchorMin = Anchor::kCenter;
  Vec2 anchorMax = Anchor::kCenter;
  Vec2 pivot = Anchor::kCenter;
  /// From the anchor to the pivot.
  Vec2 position{0};
  /// The size, less the span between the anchors.
  Vec2 sizeDelta{100};
};

/// A rectangle whose own `anchor` point lies `offset` from its parent's. It turns and scales about its centre.
Place At(Vec2 anchor, Vec2 offset, Vec2 size);
/// A rectangle whose centre lies `offset` from its parent's.
inline Place Centered(Vec2 offset, Vec2 size) { return At(Anchor::kCenter, offset, size); }
inline Place Sized(Vec2 size) { return Centered({0, 0}, size); }
/// A rectangle that stretches with the part of its parent between two anchors.
Place Between(Vec2 anchorMin, Vec2 anchorMax, Insets insets = {});
inline Place Fill(Insets insets = {}) { return Between(Anchor::kBottomLeft, Anchor::kTopRight, insets); }

/// An object's rectangle, anchored to its parent's. The object's position is the rectangle's pivot.
/// Every change reaches the rectangles below it at once.
class RectTransform {
 public:
  explicit RectTransform(SceneObject& object) : m_object(object) {}

  SceneObject& Object() const { return m_object; }
  void Set(const Place& place);

  Vec2 AnchorMin() const { return m_anchorMin; }
  Vec2 AnchorMax() const { return m_anchorMax; }
  /// These two keep the anchored position and the size delta, so the rectangle may move.
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  Vec2 Pivot() const { return m_pivot; }

  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  Vec2 SizeDelta() const { return m_sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);
  Vec2 Size() const { return m_size; }
  void SetSize(Vec2 size) { SetSizeDelta(m_sizeDelta + (size - m_size)); }

  /// From the lower left anchor to the lower left corner, and the same for the upper right.
  Vec2 OffsetMin() const { return AnchoredPosition() - m_sizeDelta * m_pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + m_sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);

  /// In the object's own units, around its pivot.
  Bounds LocalBounds() const { return {-m_size * m_pivot, m_size * (Vec2(1) - m_pivot)}; }
  Bounds WorldBounds() const;

 private:
  friend class SceneObject;

  /// Works out size and position again from the parent's rectangle.
  void Resolve();

  SceneObject& m_object;
  Vec2 m_anchorMin = Anchor::kCenter;
  Vec2 m_anchorMax = Anchor::kCenter;
  Vec2 m_pivot = Anchor::kCenter;
  Vec2 m_sizeDelta{100};
  Vec2 m_size{0};
  /// The point of the parent that the anchored position counts from.
  Vec2 m_anchorPoint{0};
};

/// A new child of `parent` with a rectangle.
SceneObject& AddRect(SceneObject& parent, std::string name, const Place& place = Fill());
