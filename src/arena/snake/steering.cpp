/*
 * Angle arithmetic for steering, in degrees.
 */
#include "arena/snake/steering.h"

#include <algorithm>
#include <cmath>

float TurnToward(float heading, float target, float step) {
  // Crosses the seam upward: from 170 to -170 the way is 20, so a step of 10 gives +10, not a turn
  // back through 0.
  if (target < 0 && heading > 0 && heading - target > 180) return std::min(target + 360 - heading, step);
  const float gap = std::abs(target - heading);
  const float turn = std::min(gap, step);
  return gap <= 180 && target > heading ? turn : -turn;
}

float WrapDegrees(float degrees) {
  if (degrees > 180) return degrees - 360;
  return degrees < -180 ? degrees + 360 : degrees;
}
