/*
 * Counts the fingers on a button to emit its press, release and click signals, and works out the
 * drawn scale from the real time since it was last pressed or released.
 */
#include "engine/ui/button.h"

#include "engine/app/time.h"

namespace {

constexpr float kDippedScale = 0.92F;
constexpr double kDipSeconds = 0.05;
constexpr double kRiseSeconds = 0.12;

}  // namespace

float Button::DrawScale() const {
  if (!m_dips) return 1;
  // It rises from the full dip, so that the shortest tap shows as well.
  const double progress = (Time::RealTime() - m_changedAt) / (m_pressed ? kDipSeconds : kRiseSeconds);
  const float t = Clamp01(static_cast<float>(progress));
  // The dip is linear and the rise slows down towards its end: halfway through the rise, a quarter
  // of the dip is left, which gives a scale of 0.98.
  return Lerp(1.F, kDippedScale, m_pressed ? t : (1 - t) * (1 - t));
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
  // Counted even when the button does not respond, since OnPointerUp takes the finger off again in
  // any case.
  ++m_fingers;
  if (m_pressed || !Responds()) return;
  m_pressed = true;
  m_changedAt = Time::RealTime();
  onPress.Emit();
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
  if (--m_fingers > 0 || !m_pressed) return;
  m_pressed = false;
  m_changedAt = Time::RealTime();
  onRelease.Emit();
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
  if (Responds()) Click();
}
