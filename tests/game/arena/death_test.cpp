/*
 * Plays out deaths in still matches and checks who dies, who is credited and what is left on the
 * map. Most collisions are staged by putting a head on a chosen spot with Touch, which runs one
 * frame, so the outcome can be read right after it. Scores and kill counts are set beforehand
 * where a death must change or keep them.
 */
#include "arena/field/coin_prop.h"
#include "arena/field/food.h"
#include "data/mode_tables.h"
#include "game/arena/arena_test.h"
#include "state/league/obj_rank.h"

namespace {

class SnakeDeath : public ArenaTest {
 protected:
  /// On a segment that collides, and clear of the head.
  static Vec2 FlankOf(const SnakeBase& snake) { return snake.Segments()[9]->Position(); }
};

TEST_F(SnakeDeath, ThePlayerWinsAMeetingOfHeadsButNotOneWithABody) {
  StartStillMatch(GameMode::Infinity, 2);
  const int& kills = CountOf(EEventType::Logic_Snake_Kill);
  const int& deaths = CountOf(EEventType::Logic_Snake_PlayerDead);
  // The player's head is at the origin, so the two heads are 0.3 apart and meet.
  Touch(Rival(0), {0.3F, 0});
  EXPECT_TRUE(Rival(0).m_isDead);
  EXPECT_EQ(Player().m_killSnakeSum, 1);
  EXPECT_EQ(kills, 1);

  // A snake's own body does not kill it.
  Touch(Player(), FlankOf(Player()));
  EXPECT_FALSE(Player().m_isDead);
  Touch(Player(), FlankOf(Rival(1)));
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(Rival(1).m_killSnakeSum, 1);
  // Two deaths from 100: the tally covers a larger crowd than the three snakes on the map.
  EXPECT_EQ(Match().m_aliveSnakeSum, 98);
}

TEST_F(SnakeDeath, TwoRivalHeadsKillEachOtherAndWallsKillWithoutCredit) {
  StartStillMatch(GameMode::Ranking, 3);
  const int& reports = CountOf(EEventType::Logic_Snake_StruckDown);
  Touch(Rival(0), Rival(1).GetHeadParentPos() + Vec2(0.3F, 0));
  for (const int index : {0, 1}) {
    EXPECT_TRUE(Rival(index).m_isDead);
    EXPECT_EQ(Rival(index).m_killSnakeSum, 1);
  }
  Touch(Rival(2), {59.85F, 0});
  EXPECT_TRUE(Rival(2).m_isDead);
  // The death at the wall adds no report to the two from the meeting of heads.
  EXPECT_EQ(reports, 2);
}

TEST_F(SnakeDeath, TeammatesPassThroughEachOtherAndADeathCostsTheTeamItsScore) {
  StartStillMatch(GameMode::Team, 5);
  SnakeAI& teammate = Rival(0);
  // The steps below make sense only if the first rival is on the player's side.
  ASSERT_EQ(teammate.m_teamType, Player().m_teamType);
  teammate.IncreaseFoodScore(20);
  Player().IncreaseFoodScore(10);
  Player().m_killSnakeSum = 3;

  Touch(Player(), FlankOf(teammate));
  EXPECT_FALSE(Player().m_isDead);
  Touch(Player(), FlankOf(Rival(1)));
  EXPECT_TRUE(Player().m_isDead);
  // The player's own points are gone from the total. The teammate's actual score is compared, not
  // 20, because a mode may scale a gain.
  EXPECT_EQ(Record().rank->teamScores[teammate.m_teamType], teammate.m_foodScore);
  EXPECT_EQ(Record().rank->myTeamScore, 0);
  EXPECT_EQ(Player().m_killSnakeSum, 0);
}

TEST_F(SnakeDeath, LeavesACoinAndFoodThatSharesItsScoreAndFades) {
  StartStillMatch(GameMode::Infinity, 1);
  SnakeAI& rival = Rival(0);
  while (rival.Segments().Count() < 14) rival.GrowSnake(false);
  Stretch(rival, {20, 20});
  // Food is expected at indexes 5 and 10 and at the tail, so the body needs at least 14 segments
  // first. The places are noted while the snake is still whole.
  const List<Vec2> places{rival.Segments()[5]->Position(), rival.Segments()[10]->Position(),
                          rival.m_tailParent->Position()};
  const int cap = Match().ModeRow().AI_SCORE.back();
  // Twice the cap, to show that the food shares out no more than the cap.
  rival.SetFoodScore(cap * 2);
  rival.Dead();
  // A replacement rival must not eat the food before it is counted and has faded.
  Match().StopSnake(true);

  ASSERT_EQ(OnMap<CoinProp>().Count(), 1);
  EXPECT_EQ(OnMap<CoinProp>()[0]->Object().Position(), Vec2(20, 20));
  List<Vec2> found;
  int total = 0;
  for (const Food* food : OnMap<Food>()) {
    found.push_back(food->Object().Position());
    total += food->Score();
    EXPECT_GT(food->Object().LocalScale().x, food->m_initSize);
  }
  EXPECT_THAT(found, testing::UnorderedElementsAreArray(places));
  // Accepts cap to cap + 3, which leaves each of the three pieces up to one point of rounding up.
  EXPECT_NEAR(total, cap + 1.5, 1.5);

  // Switching the food set must not make the pieces immortal.
  Field().RefreshAllFood(4010200);
  Wait(GameConsts::FoodDropExistTime + GameConsts::FoodDropDisappearTime + 0.1);
  EXPECT_THAT(OnMap<Food>(), testing::IsEmpty());
}

TEST_F(SnakeDeath, AReviveRegrowsTheKeptScoreAtTheStart) {
  StartStillMatch(GameMode::Infinity, 0);
  Player().IncreaseFoodScore(1000);
  // Length and scale are noted after the gain, as the revived snake must match the grown one, not
  // a new one.
  const int length = Player().Segments().Count();
  const Vec2 scale = Player().m_currentScale;
  Touch(Player(), {0, -60});
  ASSERT_TRUE(Player().m_isDead);

  Player().Resurrect(true);
  EXPECT_EQ(Player().GetHeadParentPos(), Vec2(0));
  EXPECT_EQ(Player().m_foodScore, 1000);
  EXPECT_EQ(Player().Segments().Count(), length);
  EXPECT_EQ(Player().m_currentScale, scale);
  EXPECT_TRUE(Player().IsInvincible());
}

}  // namespace
