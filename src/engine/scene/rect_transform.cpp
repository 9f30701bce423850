/*
 * Lays out rectangles from anchors, pivot and size delta, and stores the outcome as the object's
 * local position and a cached size. Resolve does the work and then descends, so children are
 * worked out from a parent that is already up to date.
 */
#include "engine/scene/rect_transform.h"

#include "engine/scene/scene_object.h"

Place At(Vec2 anchor, Vec2 offset, Vec2 size) {
  // The offset is moved from the anchor point to the centre. For a top left anchor, offset (30,
  // -30) and size 120 by 120, the position is (90, -90).
  return {anchor, anchor, Anchor::kCenter, offset + (Anchor::kCenter - anchor) * size, size};
}

Place Between(Vec2 anchorMin, Vec2 anchorMax, Insets insets) {
  const Vec2 low(insets.left, insets.bottom);
  const Vec2 high(-insets.right, -insets.top);
  // Insets of 20 all round give position 0 and a size delta of -40, so a parent 400 wide leaves
  // 360.
  return {anchorMin, anchorMax, Anchor::kCenter, (low + high) * 0.5F, high - low};
}

SceneObject& AddRect(SceneObject& parent, std::string name, const Place& place) {
  SceneObject& child = parent.AddChild(std::move(name));
  child.Rect().Set(place);
  return child;
}

void RectTransform::Set(const Place& place) {
  m_anchorMin = place.anchorMin;
  m_anchorMax = place.anchorMax;
  m_pivot = place.pivot;
  m_sizeDelta = place.sizeDelta;
  // Resolve renews the anchor point that the next line counts from.
  Resolve();
  SetAnchoredPosition(place.position);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) { Set({min, max, m_pivot, AnchoredPosition(), m_sizeDelta}); }
void RectTransform::SetPivot(Vec2 pivot) { Set({m_anchorMin, m_anchorMax, pivot, AnchoredPosition(), m_sizeDelta}); }

Vec2 RectTransform::AnchoredPosition() const { return m_object.LocalPosition() - m_anchorPoint; }
void RectTransform::SetAnchoredPosition(Vec2 position) { m_object.SetLocalPosition(m_anchorPoint + position); }

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  if (sizeDelta == m_sizeDelta) return;
  m_sizeDelta = sizeDelta;
  Resolve();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  // The size goes first, because the position is worked out from the new m_sizeDelta.
  SetSizeDelta(max - min);
  SetAnchoredPosition(min + m_sizeDelta * m_pivot);
}

Bounds RectTransform::WorldBounds() const { return m_object.LocalToWorld().Enclose(LocalBounds()); }

void RectTransform::Resolve() {
  const RectTransform* parentRect = m_object.Parent() ? m_object.Parent()->FindRect() : nullptr;
  const Bounds parent = parentRect ? parentRect->LocalBounds() : Bounds();
  const Bounds span{parent.At(m_anchorMin), parent.At(m_anchorMax)};

  // Read before the anchor point changes, or the old local position would be measured from the new
  // point.
  const Vec2 anchored = AnchoredPosition();
  m_anchorPoint = span.At(m_pivot);
  m_size = span.Size() + m_sizeDelta;
  SetAnchoredPosition(anchored);

  for (SceneObject* child : m_object.Children()) {
    if (RectTransform* rect = child->FindRect()) rect->Resolve();
  }
}
