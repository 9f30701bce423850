#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "engine/core/list.h"

class Food;
class SceneObject;
class SnakeBase;
class SnakeManager;

struct Disc {
  Vec2 center{0};
  float radius = 0;
};

// What is in the arena, for the driver, the bot and the benchmark.

/// Null until the arena has loaded. Unlike `SnakeManager::Instance`, asking changes nothing.
SnakeManager* FindMatch();
/// The player's snake, then the rivals, with the dead that have yet to be removed.
List<SnakeBase*> ListSnakes(const SnakeManager& match);
/// The pieces that can be eaten.
List<Food*> ListFoods();
/// A live snake of which the head or a segment lies in `view`.
bool IsInView(const SnakeBase& snake, const Bounds& view);
int CountFoodsIn(const List<Food*>& foods, const Bounds& view);
/// What the safe zone's object covers, in world units.
Disc ZoneDisc(const SceneObject& zone);
/// The safe zone that a snake dies for leaving; none while the mode has none.
std::optional<Disc> FindSafeZone();
