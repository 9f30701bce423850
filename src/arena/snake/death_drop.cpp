/*
 * Steps along the body five places at a time and numbers each key, since drawn food IDs can
 * repeat.
 */
#include "arena/snake/death_drop.h"

#include <fmt/format.h>

#include "arena/snake/segment_chain.h"

FoodDrops PlanFoodDrops(const SegmentChain& body, Vec2 tailPosition) {
  constexpr int kFoodGap = 5;
  const int partsWithHeadAndTail = body.Count() + 2;

  FoodDrops drops;
  for (int index = kFoodGap; index < partsWithHeadAndTail; index += kFoodGap) {
    // With 9 segments, index 5 takes a segment and index 10 the tail.
    const Vec2 position = index < body.Count() ? body.Parts()[index]->Position() : tailPosition;
    drops.Set(fmt::format("{}_{}", FoodSpawner::Instance()->DrawFoodID(), index / kFoodGap), position);
  }
  return drops;
}
