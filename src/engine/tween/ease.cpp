/*
 * Maps a fraction of time to progress through a table of "in" curves, from which the "out" and
 * "in-out" forms are derived by mirroring.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>

#include "engine/core/geometry.h"

namespace {

// The arcs meet at zero, so the highest of the four is the bounce in progress.
float BounceIn(float t) {
  const auto arc = [t](float peakTime, float height) { return height - 7.5625F * (t - peakTime) * (t - peakTime); };
  return std::max({arc(1, 1), arc(5.F / 11, 0.25F), arc(2.F / 11, 0.0625F), arc(0.5F / 11, 0.015625F)});
}

/// Each family's "in" curve, in the order of `Ease`; the other two are its mirror images.
constexpr std::array<float (*)(float), 9> kInCurves{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158F * t - 1.70158F); },
    [](float t) { return std::exp2(10 * t - 10) * std::cos((1 - t) * 2 * kPi / 0.3F); },
    BounceIn,
};

}  // namespace

float Eased(Ease ease, float t) {
  // The ends are settled here because some curves miss them: the exponential one gives about 0.001
  // at 0.
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  // OutQuad is 5, so its index 4 means family 1, variant 1; at 0.5 it gives 1 - 0.25 = 0.75.
  const auto index = static_cast<size_t>(ease) - 1;
  const auto in = kInCurves[index / 3];
  switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}
