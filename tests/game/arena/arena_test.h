#pragma once

#include "arena/field/food_spawner.h"
#include "arena/match/snake_manager.h"
#include "arena/player/snake_player.h"
#include "arena/rival/snake_ai.h"
#include "framework/events/events.h"
#include "state/obj_player.h"
#include "support/game_test.h"

/// The real arena, with matches started by the events that the hub raises.
class ArenaTest : public GameTest {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  /// Launches the game unless it is running. 0 snakes means as many as the mode has.
  void StartMatch(GameMode mode, int snakes = 0);
  /// A match on an empty map, past the player's invincibility, in which all snakes stand still until a test moves
  /// them. The player is at the origin; the rivals lie far apart, heading right, with their bodies stretched out.
  void StartStillMatch(GameMode mode, int rivals);

  static SnakeManager& Match() { return *SnakeManager::Instance(); }
  static SnakePlayer& Player() { return *Match().m_snakePlayer; }
  static SnakeAI& Rival(int index) { return *Match().Rivals()[index]; }
  static FoodSpawner& Field() { return *FoodSpawner::Instance(); }
  static ObjPlayer& Record() { return GameSaver::Record(); }

  /// Lays `snake` out in a straight line behind `head`.
  static void Stretch(SnakeBase& snake, Vec2 head);
  /// Puts the head of `snake` at `point`, and lets the triggers notice.
  void Touch(SnakeBase& snake, Vec2 point);
  static void SweepMap();

  template <class T>
  static List<T*> OnMap() {
    return Scenes::FindAll<T>();
  }

  /// How often `key` is raised from now on.
  const int& CountOf(EEventType key);

 private:
  struct Counter : Tracked {
    int count = 0;
  };

  std::vector<std::unique_ptr<Counter>> m_counters;
};
