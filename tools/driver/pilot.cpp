/*
 * Picks a heading by trying up to 24 evenly spread ones and keeping the cheapest. One goal point
 * is chosen first, from the zone, the walls and the treats. Each candidate is then simulated for
 * 16 steps of 0.05, 0.8 seconds in all, and pays for nearness to danger and for straying from the
 * goal. Nothing is remembered between calls.
 */
#include "driver/pilot.h"

#include <limits>

namespace {

constexpr int kHeadings = 24;
constexpr int kLookAheadSteps = 16;
constexpr float kStepSeconds = 0.05F;
constexpr float kDegreesPerSecond = 420;
/// Anything nearer than this is a risk.
constexpr float kComfortableGap = 0.5F;

// The shortest signed turn, from -180 to 180: 350 to 10 gives 20, not -340.
float TurnBetween(float from, float to) { return std::remainder(to - from, 360.F); }

float DepthInside(const Disc& disc, Vec2 point) { return disc.radius - Distance(point, disc.center); }

/// The room around a head that is at `position` in `seconds` from now.
float GapAt(const Outlook& outlook, Vec2 position, float seconds) {
  const Vec2 toWalls = glm::min(position - outlook.walls.min, outlook.walls.max - position);
  float gap = std::min(toWalls.x, toWalls.y);
  if (outlook.zone) gap = std::min(gap, DepthInside(*outlook.zone, position));
  for (const auto& [disc, velocity] : outlook.hazards) {
    // A head leaves its body along its way, and may swerve.
    const float speed = Length(velocity);
    // The moment when the moving disc passes nearest to the position, held between now and
    // `seconds`, because the body stays where the head has been. A still disc is left at 0, which
    // also avoids a division by zero.
    const float passed =
        speed > 0 ? std::clamp(glm::dot(position - disc.center, velocity) / (speed * speed), 0.F, seconds) : 0;
    gap = std::min(gap, -DepthInside({disc.center + velocity * passed, disc.radius + speed * passed / 4}, position));
  }
  return gap - outlook.head.radius;
}

/// Follows the curve that steering to `target` would take. An early crash costs more than a late one.
float RiskOf(const Outlook& outlook, float target) {
  constexpr float kMaxTurn = kDegreesPerSecond * kStepSeconds;
  constexpr float kCrashCost = 10;
  Vec2 position = outlook.head.center;
  float heading = outlook.heading;
  float risk = 0;
  for (int step = 1; step <= kLookAheadSteps; ++step) {
    const float turn = std::clamp(TurnBetween(heading, target), -kMaxTurn, kMaxTurn);
    position += Direction(heading + turn / 2) * outlook.speed * kStepSeconds;
    heading += turn;
    const float gap = GapAt(outlook, position, static_cast<float>(step) * kStepSeconds);
    const auto stepsLeft = static_cast<float>(kLookAheadSteps + 1 - step);
    // Without a crash the risk is at most (16 + 15 + ... + 1) / 16 = 8.5, and straying adds at
    // most 1, so even a crash at the last step, at 10, costs more.
    if (gap < 0) return risk + kCrashCost * stepsLeft;
    const float closeness = std::max(1 - gap / kComfortableGap, 0.F);
    risk += closeness * closeness * stepsLeft / kLookAheadSteps;
  }
  return risk;
}

/// Where it would go if nothing were in the way.
Vec2 GoalOf(const Outlook& outlook) {
  constexpr float kZoneMargin = 2;
  const Vec2 head = outlook.head.center;
  const std::optional<Disc>& zone = outlook.nextZone ? outlook.nextZone : outlook.zone;
  if (zone && DepthInside(*zone, head) < kZoneMargin) return zone->center;

  Vec2 goal = zone ? zone->center : outlook.walls.Center();
  float bestAppeal = 0;
  for (const auto& [position, worth] : outlook.treats) {
    const float turn = std::abs(TurnBetween(outlook.heading, Heading(position - head)));
    // A turn of 90 degrees weighs as much as one unit of distance, and the 0.5 keeps the divisor
    // above zero.
    const float appeal = worth / (0.5F + Distance(position, head) + turn / 90);
    if (appeal > bestAppeal && GapAt(outlook, position, 0) > kComfortableGap / 2) {
      bestAppeal = appeal;
      goal = position;
    }
  }
  return goal;
}

}  // namespace

float ChooseHeading(const Outlook& outlook) {
  const float wanted = Heading(GoalOf(outlook) - outlook.head.center);
  float best = wanted;
  float leastCost = std::numeric_limits<float>::infinity();
  // The wanted heading comes first and strays by nothing, so when it carries no risk its cost is 0
  // and the search ends.
  for (int i = 0; i < kHeadings && leastCost > 0; ++i) {
    const float heading = wanted + 360.F * static_cast<float>(i) / kHeadings;
    const float cost = RiskOf(outlook, heading) + std::abs(TurnBetween(wanted, heading)) / 180;
    if (cost < leastCost) {
      leastCost = cost;
      best = heading;
    }
  }
  return best;
}
