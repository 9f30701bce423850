#include "bench/held_arena.h"

#include <stdexcept>

#include "arena/field/food.h"
#include "arena/field/food_spawner.h"
#include "arena/match/snake_manager.h"
#include "arena/player/snake_player.h"
#include "arena/rival/snake_ai.h"
#include "driver/arena_view.h"
#include "engine/physics/collider.h"
#include "framework/events/events.h"
#include "framework/pool/object_pool.h"

namespace {

SnakeManager& Match() { return *SnakeManager::Instance(); }

}  // namespace

void HeldArena::Awake() {
  for (const EEventType key : {EEventType::Logic_Snake_EatFood, EEventType::Logic_Snake_Dead}) {
    Listen(key, this, [this] { ++m_mealsAndDeaths; });
  }
}

void HeldArena::Restore() {
  // Well within the invincibility's length.
  constexpr int kFramesPerRenewal = 15;
  if (m_frame++ % kFramesPerRenewal == 0) Match().m_snakePlayer->SetToInvicible();
  RestoreFoods();
  RestoreSnakes();
  m_census = Census();
}

HeldArena::Tally HeldArena::Census() const { return {m_mealsAndDeaths, ListSnakes(Match()).back()->m_snakeID}; }

void HeldArena::RestoreSnakes() {
  if (Match().m_isGamePause || Match().m_snakePlayer->m_isDead) throw std::runtime_error("The match has stopped");
  RivalSpawner& rivals = Match().m_rivals;
  int live = 0;
  for (SnakeBase* snake : ListSnakes(Match())) {
    if (snake->m_isDead) continue;
    if (++live <= m_load.snakes) {
      RestoreLength(*snake);
    } else {
      rivals.Remove(snake->m_snakeID);
    }
  }
  for (; live < m_load.snakes; ++live) RestoreLength(rivals.Spawn(std::nullopt, 0, false));
}

void HeldArena::RestoreLength(SnakeBase& snake) const {
  // At this score it is as wide as a good player's snake, and has earned fewer segments than it is given.
  constexpr int kScore = 5000;
  if (snake.Segments().Count() < m_load.segments) snake.IncreaseFoodScore(std::max(kScore - snake.m_foodScore, 0));
  while (snake.Segments().Count() < m_load.segments) snake.GrowSnake(false);
  snake.SetFoodScore(std::min(snake.m_foodScore, kScore));
}

void HeldArena::RestoreFoods() {
  // Food is counted from what its container and its pool hold rather than by a look at each piece, which would take
  // longer than a frame and leave the caches cold for the next. The count takes in the pieces that are being eaten
  // or are fading, which leave before long anyway.
  const SceneObject& container = *FoodSpawner::Instance()->m_foodParent;
  int count = container.ChildCount() - ObjectPool::Instance()->WaitingCount(Food::kPool);
  while (count > m_load.foods) {
    Food& food = container.Children()[m_random.Range(0, container.ChildCount())]->Get<Food>();
    if (!food.m_collider->IsRunning()) continue;
    food.Recall();
    --count;
  }
  for (; count < m_load.foods; ++count) {
    const Vec2 place{m_random.Range(0.F, 1.F), m_random.Range(0.F, 1.F)};
    FoodSpawner::Instance()->SpawnFood(Match().m_rivals.m_snakeAIPosLimit.At(place), Pickup::kNoPoint);
  }
}
