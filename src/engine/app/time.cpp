#include "engine/app/time.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kStep = 1.0 / 60;
constexpr double kRoundingSlack = 1e-6;

/// A display's frames wobble around its period. Taken as measured, a few of them would run no fixed step and the
/// next two, which is seen as judder.
double SnapToSteps(double seconds) {
  constexpr double kWobble = 0.002;
  const double steps = std::round(seconds / kStep);
  return steps >= 1 && std::abs(seconds - steps * kStep) < kWobble ? steps * kStep : seconds;
}

}  // namespace

void Time::BeginFrame(double realSeconds, bool suspended) {
  const double step = std::clamp(SnapToSteps(realSeconds), 0.0, kMaxFrameStep);
  const double scaled = suspended ? 0 : step * m_scale;
  ++m_frameCount;
  m_realTime += realSeconds;
  m_realDelta = static_cast<float>(step);
  m_now += scaled;
  m_delta = static_cast<float>(scaled);
  m_owed += scaled;
}

bool Time::BeginFixedStep() {
  if (m_owed < kStep - kRoundingSlack) return false;
  m_owed -= kStep;
  ++m_fixedSteps;
  m_inFixedStep = true;
  return true;
}
