/*
 * Checks what rivals do by themselves: where they start, how they dodge walls, follow the player,
 * rush at food and are replaced after a death. Most tests begin with a still match and enable a
 * single rival only when it has to move. Handles are kept for rivals that die, because the list of
 * rivals changes under an index.
 */
#include "arena/field/food.h"
#include "arena/world/camera_move.h"
#include "data/mode_tables.h"
#include "game/arena/arena_test.h"

namespace {

using RivalTest = ArenaTest;

TEST_F(RivalTest, StartOutOfSightWithAScoreThatShowsAtTheFirstBite) {
  StartMatch(GameMode::Infinity);
  // The limit includes the player, hence one rival fewer.
  ASSERT_EQ(Match().Rivals().Count(), Match().ModeRow().AI_MAX_COUNT - 1);
  const Bounds nearView{ViewBounds().min - 4.99F, ViewBounds().max + 4.99F};
  int id = 1001;
  for (const Handle<SnakeAI>& rival : Match().Rivals()) {
    EXPECT_EQ(rival->m_snakeID, id++);
    EXPECT_FALSE(nearView.Contains(rival->GetHeadParentPos()));
    EXPECT_GE(rival->m_foodScore, Match().ModeRow().AI_SCORE.front());
    EXPECT_LE(rival->m_foodScore, std::ranges::max(Match().ModeRow().AI_SCORE));
  }
  SnakeAI& richest = *std::ranges::max(Match().Rivals(), {}, [](const auto& rival) { return rival->m_foodScore; });
  const int startLength = richest.Segments().Count();
  // The starting score has not yet been turned into length. A single point makes the body catch up
  // with the whole score.
  richest.IncreaseFoodScore(1);
  EXPECT_GT(richest.Segments().Count(), startLength + 10);
}

TEST_F(RivalTest, TurnsBackFromAWallUntilItsDodgesRunOut) {
  StartStillMatch(GameMode::Infinity, 1);
  SnakeAI& rival = Rival(0);
  const int dodges = rival.DodgesLeft();
  // Close enough to the wall to set off a dodge, but not to die.
  Touch(rival, {58.7F, 0});
  EXPECT_EQ(rival.DodgesLeft(), dodges - 1);
  EXPECT_FALSE(rival.m_isDead);

  // Going back to 50 makes each approach a new one. There are more approaches than dodges left, so
  // the count must stop at 0 and not go below it.
  for (int touch = 0; touch < dodges + 1; ++touch) {
    Touch(rival, {50, 0});
    Touch(rival, {58.7F, 0});
  }
  EXPECT_EQ(rival.DodgesLeft(), 0);
}

TEST_F(RivalTest, ComesBackWhenItHasStrayedFromThePlayer) {
  StartStillMatch(GameMode::Infinity, 1);
  Stretch(Rival(0), {40, 0});
  Rival(0).SetEnabled(true);
  Wait(2.1);
  EXPECT_EQ(Rival(0).State(), SnakeAIState::FollowPlayer);
  WaitUntil([] { return Length(Rival(0).GetHeadParentPos()) < Player().m_snakeDistance; }, 40);
}

TEST_F(RivalTest, RushesAtALargeDropNearby) {
  StartStillMatch(GameMode::Infinity, 3);
  // Rival 1 is now 2 away from the snake about to die at height 5, while rival 2 is far off.
  Stretch(Rival(1), {0, 7});
  Stretch(Rival(2), {40, 40});
  while (Rival(0).Segments().Count() < 20) Rival(0).GrowSnake(false);
  Rival(0).Dead();
  // The death itself sets the state: no frame has run since, and the rival is still disabled.
  EXPECT_EQ(Rival(1).State(), SnakeAIState::FindDeadFood);
  EXPECT_TRUE(Rival(1).IsSpeeding());
  EXPECT_EQ(Rival(2).State(), SnakeAIState::Default);

  Rival(1).SetEnabled(true);
  WaitUntil([] { return Rival(1).m_foodScore > 0; }, 5);
}

TEST_F(RivalTest, IsReplacedAfterItsDeathByOneThatWaitsWhileTheSnakesAreStopped) {
  StartStillMatch(GameMode::Team, 5);
  const TeamRankType team = Rival(2).m_teamType;
  const Handle<SnakeAI> dead = Rival(2);
  dead->Dead();
  Match().StopSnake(true);
  Wait(GameConsts::SnakeAIGenerateInterval + 0.1);

  EXPECT_FALSE(dead);
  ASSERT_EQ(Match().Rivals().Count(), 5);
  // The five first rivals have 1001 to 1005, so the replacement gets the next number and the last
  // place in the list.
  EXPECT_EQ(Rival(4).m_snakeID, 1006);
  // It joins the team of the rival it replaces, which keeps the teams even.
  EXPECT_EQ(Rival(4).m_skinID, SnakeManager::GetTeamSnakeSkin(team));
  EXPECT_TRUE(Rival(4).IsInvincible());
  EXPECT_FALSE(Rival(4).IsEnabled());
}

TEST_F(RivalTest, ARestartForgetsTheDeathsBeforeIt) {
  StartStillMatch(GameMode::Infinity, 2);
  Rival(0).Dead();
  Match().RestartGame();
  Match().StopSnake(true);
  Wait(GameConsts::SnakeAIGenerateInterval + 1);
  // A replacement still pending from before the restart would have arrived by now as a third
  // rival.
  ASSERT_EQ(Match().Rivals().Count(), 2);
  EXPECT_EQ(Rival(0).m_snakeID, 1001);
}

}  // namespace
