/*
 * Runs one journey for six game modes, with the name of the mode's card as the parameter and as
 * the end of the test's name. The way from a crash to the result differs by mode, so
 * DieAndRevive() branches on the mode of the running match.
 */
#include "arena/field/food_spawner.h"
#include "arena/field/prop.h"
#include "arena/rival/snake_ai.h"
#include "game/arena/pooled_objects.h"
#include "journeys/match_end_test.h"
#include "state/league/obj_rank.h"

namespace {

class BotMatchTest : public MatchEndTest, public testing::WithParamInterface<const char*> {
 protected:
  static bool IsMode(GameMode mode) { return Match().m_currentGameMode == mode; }

  /// Takes the revive that the mode offers, and ends on the result.
  void DieAndRevive() {
    // This mode makes no offer, so the crash leads straight to the result.
    if (IsMode(GameMode::Ranking)) {
      Crash();
      return WaitForResult();
    }
    CrashIntoOffer();
    Tap(IsMode(GameMode::Team) ? "Actions/Now" : "Actions/Pay");
    EXPECT_FALSE(Player().m_isDead);
    Wait(5);
    if (IsMode(GameMode::Team)) {
      // Filling the player's team score up to the mode's maximum ends the match without a second
      // crash.
      Record().rank->teamScores[Player().m_teamType] = Match().ModeRow().LEVEL_MAX_SCORE;
      return WaitForResult();
    }
    CrashIntoResult();
  }
};

// The bot plays each mode from the hub, as a person would, and the arena is whole afterwards.
TEST_P(BotMatchTest, PlaysThroughDeathReviveRetryAndQuit) {
  Launch(kEveryModeOpen);
  SetCount(GameConsts::RespawnCardID, 1);
  Game().SetBot(true);
  Play(GetParam());
  Wait(12);
  EXPECT_GT(Player().m_foodScore, 0);
  DieAndRevive();

  Tap("Actions/Retry");
  WaitForStart();
  Wait(3);
  EXPECT_FALSE(Player().m_isDead);
  Tap("Match/Exit");
  Tap("Actions/Quit");
  Wait(6);
  EXPECT_TRUE(IsShown("Pages/Home"));
  EXPECT_THAT(Scenes::FindAll<SnakeAI>(), testing::IsEmpty());
  // The spawner's own count must agree with the props in the scene, or one was lost or left
  // behind.
  EXPECT_EQ(FoodSpawner::Instance()->PropCount(), Scenes::FindAll<Prop>().Count());
  ExpectEveryPooledObjectOnce();
}

INSTANTIATE_TEST_SUITE_P(Bot, BotMatchTest, testing::Values("Endless", "Time", "Team", "Speed", "Ranking", "Race"),
                         [](const auto& mode) { return mode.param; });

}  // namespace
