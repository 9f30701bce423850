/*
 * Starts matches for the arena tests and moves snakes by setting the positions of their parts
 * directly. StartStillMatch builds on StartMatch, then clears the map, disables the snakes and
 * lets the invincibility run out, so that a later Touch meets snakes that stand still and can die.
 */
#include "game/arena/arena_test.h"

#include "arena/field/pickup.h"
#include "data/mode_tables.h"
#include "home/hub/mode_launcher.h"
#include "state/league/obj_rank.h"

void ArenaTest::StartMatch(GameMode mode, int snakes) {
  if (!App::Exists()) Launch(12);
  const int modeID = ModeRowId(mode);
  Match().m_currentGameMode = Record().gameMode = mode;
  Match().m_currentGameModeID = modeID;
  Match().SetSnakeNumLimit(snakes > 0 ? snakes : Match().ModeRow().AI_MAX_COUNT);
  if (mode == GameMode::Team) {
    Match().SetPlayerTeam(TeamRankType::Red);
    Record().rank->ResetTeamRankData();
  }
  Field().ReturnAll();
  // The hub makes way, so that fingers reach the joystick.
  Scenes::Find<ModeLauncher>(Search::IncludeInactive)->onEnterMatch.Emit();
  Raise(EEventType::Logic_UICommon_RefreshByMode, modeID);
}

void ArenaTest::StartStillMatch(GameMode mode, int rivals) {
  // The limit counts the player too, hence one more than the rivals.
  StartMatch(mode, rivals + 1);
  SweepMap();
  Player().SetEnabled(false);
  Stretch(Player(), {0, 0});
  for (int index = 0; index < rivals; ++index) {
    Rival(index).SetEnabled(false);
    Rival(index).SetFoodScore(0);
    // Heights of 5, 9, 13 and so on keep the bodies four apart.
    Stretch(Rival(index), {0, 5 + 4 * index});
  }
  Wait(GameConsts::InvincibleDuration + 0.1);
}

void ArenaTest::Stretch(SnakeBase& snake, Vec2 head) {
  constexpr Vec2 kSpacing{0.12F, 0};
  snake.m_headParent->SetPosition(head);
  // The by-value head steps 0.12 to the left for each segment, and the tail goes one step beyond
  // the last.
  for (SceneObject* segment : snake.Segments()) segment->SetPosition(head -= kSpacing);
  snake.m_tailParent->SetPosition(head - kSpacing);
}

void ArenaTest::Touch(SnakeBase& snake, Vec2 point) {
  snake.m_headParent->SetPosition(point);
  Wait(kFrame);
}

void ArenaTest::SweepMap() {
  for (Pickup* pickup : OnMap<Pickup>()) pickup->Recall();
}

const int& ArenaTest::CountOf(EEventType key) {
  // Each counter has its own heap allocation, so the returned reference stays valid when the
  // vector grows.
  Counter* counter = m_counters.emplace_back(std::make_unique<Counter>()).get();
  Listen(key, counter, [counter] { ++counter->count; });
  return counter->count;
}
