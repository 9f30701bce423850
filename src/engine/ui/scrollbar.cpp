/*
 * Turns a finger's place along the handle's parent into a value, and shows value and size through
 * the handle's anchors. Every change ends in `Show`, while only `SetValue` emits the signal.
 */
#include "engine/ui/scrollbar.h"

#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"

void Scrollbar::SetHandle(SceneObject& handle) {
  m_handle = handle;
  Show();
}

void Scrollbar::SetValue(float value) {
  const float before = m_value;
  SetValueWithoutNotify(value);
  if (m_value != before) onValueChanged.Emit(m_value);
}

void Scrollbar::SetValueWithoutNotify(float value) {
  m_value = Clamp01(value);
  Show();
}

void Scrollbar::SetSize(float size) {
  m_size = Clamp01(size);
  Show();
}

float Scrollbar::Along(Vec2 point) const {
  return FractionOf(m_handle ? *m_handle->Parent() : Object(), point)[m_axis];
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
  m_grip = Along(event.position) - HandleStart();
  if (m_grip >= 0 && m_grip <= m_size) return;
  m_grip = m_size / 2;  // Beside the handle: it jumps under the finger.
  OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  // The handle's start can travel only 1 - size. With size 0.2, grip 0.1 and the finger at 0.5,
  // the value is 0.4 / 0.8 = 0.5. A handle that fills the bar has no travel, and is skipped to
  // avoid dividing by zero.
  if (Responds() && m_size < 1) SetValue((Along(event.position) - m_grip) / (1 - m_size));
}

void Scrollbar::Show() {
  if (!m_handle) return;
  RectTransform& rect = m_handle->Rect();
  Vec2 min = rect.AnchorMin();
  Vec2 max = rect.AnchorMax();
  min[m_axis] = HandleStart();
  max[m_axis] = HandleStart() + m_size;
  if (min != rect.AnchorMin() || max != rect.AnchorMax()) rect.SetAnchors(min, max);
}
