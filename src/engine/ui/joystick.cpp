/*
 * Follows one finger from press to lift and turns its distance from the press into a direction.
 * The handlers update the finger, centre and direction, and `Show` then places the base and knob
 * from them.
 */
#include "engine/ui/joystick.h"

#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace {

/// As a share of the radius. A thumb never lands quite still.
constexpr float kDeadZone = 0.08F;

}  // namespace

void Joystick::SetParts(SceneObject& base, SceneObject& knob) {
  m_base = base.FindOrAdd<CanvasGroup>();
  m_knob = knob;
  // Home is read here, so the base must already be in its resting place.
  m_home = base.Rect().AnchoredPosition();
  Show();
}

void Joystick::SetRestingAlpha(float alpha) {
  m_restingAlpha = alpha;
  Show();
}

float Joystick::Radius() const { return (m_base ? m_base->Object().Rect().Size().x : 2 * kMinTouchSize) / 2; }

void Joystick::OnPointerDown(const PointerEvent& event) {
  if (IsHeld() || !Responds()) return;
  m_finger = event.finger;
  m_center = Object().ToLocal(event.position);
  Show();
}

void Joystick::OnDrag(const PointerEvent& event) {
  if (m_finger != event.finger) return;
  const Vec2 tilt = (Object().ToLocal(event.position) - m_center) / Radius();
  // With a radius of 100, a move of (3, 4) is 0.05 long and counts as zero, (30, 40) gives (0.3,
  // 0.4), and (300, 400) is cut to (0.6, 0.8).
  m_direction = Length(tilt) < kDeadZone ? Vec2(0) : tilt / std::max(Length(tilt), 1.F);
  Show();
}

void Joystick::OnPointerUp(const PointerEvent& event) {
  if (m_finger != event.finger) return;
  m_finger.reset();
  m_direction = Vec2(0);
  Show();
}

void Joystick::Show() {
  if (!m_base || !m_knob) return;
  RectTransform& base = m_base->Object().Rect();
  if (IsHeld()) {
    // Puts the middle of the base at the press, wherever its pivot is.
    base.Object().SetLocalPosition(m_center - base.LocalBounds().Center());
  } else {
    base.SetAnchoredPosition(m_home);
  }
  m_base->SetAlpha(IsHeld() ? 1 : m_restingAlpha);
  m_knob->Rect().SetAnchoredPosition(m_direction * Radius());
}
