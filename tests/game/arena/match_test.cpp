/*
 * Follows whole matches: how they end, what they pay and record, how the zone shrinks, and whether
 * runs can be repeated. Short tests use still matches and set scores or counters close to a limit,
 * so that one step crosses it. The last two let the game run freely, first to compare two runs
 * with the same input, then to take each listed mode through death, restart and exit and check the
 * pools afterwards.
 */
#include "arena/field/food.h"
#include "arena/field/prop.h"
#include "arena/world/mini_map.h"
#include "data/mode_tables.h"
#include "engine/ui/joystick.h"
#include "game/arena/arena_test.h"
#include "game/arena/pooled_objects.h"
#include "state/inventory/obj_bag.h"
#include "state/league/obj_rank.h"
#include "state/progress/obj_achievement.h"

namespace {

class MatchTest : public ArenaTest {
 protected:
  static MiniMap& Zone() { return *Scenes::Find<MiniMap>(); }
  // Takes m_redRatio out of the sprite's scale and converts the rest to a radius. A quotient of 1
  // gives 17.55 / 2 = 8.775, the size expected at the end of the shrinking; 6.8 gives 59.67, the
  // size at the start.
  static float ZoneRadius() { return Zone().m_miniMapRed->LocalScale().x / MiniMap::m_redRatio * 17.55F / 2; }

  static std::string Snapshot() {
    std::string text = fmt::format("{} foods", OnMap<Food>().Count());
    for (const SnakeBase* snake : OnMap<SnakeBase>()) {
      const Vec2 head = snake->GetHeadParentPos();
      // A float printed with {} keeps the digits that tell it from its neighbours, so even the
      // smallest drift between two runs shows.
      text += fmt::format("\n{} at {} {} with {}", snake->m_snakeID, head.x, head.y, snake->m_foodScore);
    }
    return text;
  }
};

TEST_F(MatchTest, TheWinningKillCountsAndTheMatchHasOneResult) {
  StartStillMatch(GameMode::Ranking, 2);
  const int& results = CountOf(EEventType::Logic_UIResult_Show);
  int killsAtResult = 0;
  // Reads the kills at the moment the result is raised; a check afterwards could not tell whether
  // the kill was counted in time.
  Listen(EEventType::Logic_UIResult_Show, &Match(), [&] { killsAtResult = Player().m_killSnakeSum; });
  // The next death then leaves one snake alive, which ends the match.
  Match().m_aliveSnakeSum = 2;
  Touch(Rival(0), {0.3F, 0});
  EXPECT_EQ(killsAtResult, 1);

  // This point is beyond the wall, but the match is over, so it must neither kill nor raise a
  // second result.
  Touch(Player(), {70, 0});
  EXPECT_FALSE(Player().m_isDead);
  EXPECT_EQ(results, 1);
}

TEST_F(MatchTest, ATeamAtTheLimitEndsTheMatchOnceAndItsNamesAreUsedUp) {
  StartStillMatch(GameMode::Team, 5);
  Player().SetSnakePlayerSkin();
  EXPECT_EQ(Player().m_skinID, GameConsts::RedSnakeSkinID);
  const int& results = CountOf(EEventType::Logic_UIResult_Show);
  const LEVEL_TYPE_DATA& mode = Match().ModeRow();
  // The smallest whole gain that reaches the limit after scaling. With a limit of 100 and a factor
  // of 1.5 it would be 67, since 66 gives only 99.
  Rival(1).IncreaseFoodScore(static_cast<int>(std::ceil(mode.LEVEL_MAX_SCORE / mode.LEVEL_SCORE_MUL)));
  Rival(1).IncreaseFoodScore(1);
  EXPECT_EQ(results, 1);

  Match().ClearTeamRankName();
  Match().AddTeamRankName(Rival(1).m_teamType, "Pip");
  const auto board = Match().GetTeamRankScore();
  ASSERT_EQ(board.Count(), 2);
  EXPECT_EQ(board[0]->m_name, "Pip");
  EXPECT_TRUE(board[1]->m_isPlayer);
  // The first call used up the added name, so one entry fewer comes back.
  EXPECT_EQ(Match().GetTeamRankScore().Count(), 1);
}

TEST_F(MatchTest, CountingAMatchPaysItsCoinsAndEndsTheLife) {
  StartStillMatch(GameMode::Ranking, 0);
  ObjAchievement& achievement = *Record().achievement;
  const auto coins = Record().bag->Item(GameConsts::Coin).count;
  Player().AddCoinCount(GameConsts::Coin, 15);
  Player().IncreaseFoodScore(40);
  Raise(EEventType::Logic_GameCount_Add);
  EXPECT_EQ(Record().bag->Item(GameConsts::Coin).count, coins + 15);
  EXPECT_EQ(achievement.Count(AchievementType::HighestScore), Player().m_foodScore);
  EXPECT_EQ(achievement.Count(AchievementType::AteFood), 1);

  Wait(5);
  Raise(EEventType::Logic_GameMode_Exit);
  // The life ended when the match was counted, a little over two seconds in, after the wait in
  // StartStillMatch. The five seconds since then add nothing, and the fraction is dropped.
  EXPECT_EQ(achievement.Count(AchievementType::AliveTime), 2);
  EXPECT_EQ(achievement.m_longestAliveTime, 2);
}

TEST_F(MatchTest, TimeSpentDeadIsNotSurvivalTime) {
  StartStillMatch(GameMode::Infinity, 0);
  Player().Dead();
  Wait(3);
  Player().Resurrect(true);
  Wait(3.5);
  Raise(EEventType::Logic_GameMode_Exit);
  // About two seconds alive, three dead, then 3.5 alive: the longest life is 3 whole seconds, and
  // neither the dead time nor the first life is added to it.
  EXPECT_EQ(Record().achievement->m_longestAliveTime, 3);
}

TEST_F(MatchTest, TheZoneShrinksKillsWhatItLeavesBehindAndStartsOverAtARetry) {
  StartStillMatch(GameMode::Ranking, 1);
  EXPECT_NEAR(ZoneRadius(), 59.67, 0.01);
  WaitUntil([] { return Zone().m_whiteLine->LocalScale().x < 6; }, 25);
  const Vec2 center = Zone().m_whiteLine->Position();
  // Puts the rival 55 from the origin, on the side away from the coming circle but still inside
  // the present radius of 59.67. A center at the origin has no direction to normalize, so the x
  // axis stands in.
  Stretch(Rival(0), (center == Vec2(0) ? Vec2(1, 0) : -Normalized(center)) * 55.F);
  const Handle<SnakeAI> straggler = Rival(0);
  WaitUntil([&] { return straggler->m_isDead; }, 25);

  Match().StopSnake(true);
  Stretch(Player(), {70, 70});
  Player().SetToInvicible();
  Match().m_isGameOver = true;
  Wait(150);
  // The zone reaches its last circle even though the match is marked as over.
  EXPECT_NEAR(ZoneRadius(), 8.78, 0.01);

  Match().SetSnakeNumLimit(10);
  const Vec2 lastCenter = Zone().m_miniMapRed->Position();
  Match().RestartGame();
  EXPECT_NEAR(ZoneRadius(), 59.67, 0.01);
  // If the old small zone still bounded the starting places, every rival would lie within 8.78 of
  // its center.
  EXPECT_TRUE(std::ranges::any_of(
      Match().Rivals(), [&](const auto& rival) { return Distance(rival->GetHeadParentPos(), lastCenter) > 8.78F; }));
}

TEST_F(MatchTest, TheSameSeedAndInputGiveTheSameArenaAfterTwoMinutes) {
  Launch(12);
  const auto play = [this] {
    // Each run begins with a fresh launch, so that nothing the first leaves in memory can alter
    // the second.
    Game().KillAndRelaunch();
    Game().WaitUntilReady();
    StartMatch(GameMode::Infinity);
    // Circling at the start keeps the player off the walls, and invincibility keeps the match going.
    Player().m_joystick->OnPointerDown({.position = {600, 400}});
    for (int second = 0; second < 120; ++second) {
      Player().SetToInvicible();
      Player().m_joystick->OnDrag({.position = Vec2(600, 400) + Direction(static_cast<float>(second) * 50) * 200.F});
      Wait(1);
    }
    return Snapshot();
  };
  const std::string first = play();
  // Some snakes must have died, or equal snapshots would prove little.
  EXPECT_LT(Match().m_aliveSnakeSum, 100);
  EXPECT_EQ(play(), first);
}

TEST_F(MatchTest, EveryModeRunsThroughDeathRestartAndExitAndLosesNoPooledObject) {
  Launch(12);
  Game().SetBot(true);
  for (const GameMode mode :
       {GameMode::Infinity, GameMode::Time, GameMode::Team, GameMode::Speed, GameMode::Ranking, GameMode::Activity}) {
    StartMatch(mode);
    Wait(12);
    EXPECT_GT(Player().m_foodScore, 0);
    Player().Dead();
    EXPECT_TRUE(Player().m_isDead);
    Wait(0.1);
    // Ranking goes from death straight to the restart, and Team revives with false, so both
    // arguments are exercised.
    if (mode != GameMode::Ranking) Player().Resurrect(mode != GameMode::Team);
    Wait(1);
    Match().RestartGame();
    Wait(3);
    Raise(EEventType::Logic_GameMode_Exit);
    Raise(EEventType::Logic_Area_ResetCircle);
    Wait(1);
    EXPECT_THAT(OnMap<SnakeAI>(), testing::IsEmpty());
    EXPECT_EQ(Field().PropCount(), OnMap<Prop>().Count());
  }

  // This borrows from the pools until they run out, so it comes last.
  ExpectEveryPooledObjectOnce();
}

}  // namespace
