#pragma once

#include "arena/field/food_spawner.h"

class SegmentChain;

/// The food that a body turns into: a random piece of the arena's set on every few segments, and on the tail where
/// the segments run out. The place of the first piece, the head, is left for the coin.
FoodDrops PlanFoodDrops(const SegmentChain& body, Vec2 tailPosition);
