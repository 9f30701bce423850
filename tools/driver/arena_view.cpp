/*
 * Answers questions about the arena from the live scene, without owning what it returns: the lists
 * are snapshots of plain pointers, to be fetched again once the game has moved on. FindMatch
 * supplies the match that ListSnakes walks, while the food and zone searches go to the scene
 * themselves.
 */
#include "driver/arena_view.h"

#include "arena/field/food.h"
#include "arena/match/snake_manager.h"
#include "arena/player/snake_player.h"
#include "arena/rival/snake_ai.h"
#include "arena/world/mini_map.h"
#include "engine/physics/collider.h"

namespace {

/// Saves searching the scene tree, which is large in a match.
struct FoundMatch {
  Handle<SnakeManager> match;
};

}  // namespace

SnakeManager* FindMatch() {
  Handle<SnakeManager>& match = App::Get<FoundMatch>().match;
  if (match) return match.Get();
  for (SnakeManager* candidate : Scenes::FindAll<SnakeManager>()) {
    // A manager without its player is passed over, as ListSnakes dereferences that player unasked.
    if (candidate->m_snakePlayer) match = candidate;
  }
  return match.Get();
}

List<SnakeBase*> ListSnakes(const SnakeManager& match) {
  List<SnakeBase*> snakes{&*match.m_snakePlayer};
  for (const Handle<SnakeAI>& rival : match.Rivals()) {
    if (rival) snakes.push_back(rival.Get());
  }
  return snakes;
}

List<Food*> ListFoods() {
  List<Food*> foods = Scenes::FindAll<Food>();
  std::erase_if(foods, [](const Food* food) { return !food->m_collider->IsRunning(); });
  return foods;
}

bool IsInView(const SnakeBase& snake, const Bounds& view) {
  const auto isInView = [&](const SceneObject* part) { return view.Contains(part->Position()); };
  return !snake.m_isDead &&
         (view.Contains(snake.GetHeadParentPos()) || std::ranges::any_of(snake.Segments(), isInView));
}

int CountFoodsIn(const List<Food*>& foods, const Bounds& view) {
  return static_cast<int>(
      std::ranges::count_if(foods, [&](const Food* food) { return view.Contains(food->Object().Position()); }));
}

Disc ZoneDisc(const SceneObject& zone) {
  // Only the x scale counts, so the zone must be scaled evenly: a radius of 0.5 at scale 40 covers
  // 20 units.
  return {zone.Position(), zone.Get<CircleCollider>().Radius() * zone.WorldScale().x};
}

std::optional<Disc> FindSafeZone() {
  const MiniMap* map = Scenes::Find<MiniMap>();
  if (!map || !map->m_miniMapRed->IsActiveInHierarchy()) return std::nullopt;
  return ZoneDisc(*map->m_miniMapRed);
}
