/*
 * Checks the snake itself: movement and spacing, steering, light bands, growth, invincibility,
 * scoring, boosts and race coins. Expected values are mostly computed from the same data tables
 * that the game reads, so they follow a change of balance. Tests of movement let the match run,
 * while tests of scores and growth use a still match, where nothing happens between the calls.
 * Where time matters, the waits are set just before and just after the moment of change.
 */
#include "arena/field/coin_prop.h"
#include "arena/field/food.h"
#include "arena/field/prop.h"
#include "arena/world/camera_move.h"
#include "data/boost_tables.h"
#include "data/item_tables.h"
#include "data/mode_tables.h"
#include "data/reward_tables.h"
#include "data/snake_tables.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/text/world_text.h"
#include "engine/ui/joystick.h"
#include "game/arena/arena_test.h"
#include "state/activities/obj_score_bouns.h"
#include "state/league/obj_rank.h"
#include "state/progress/obj_prop_upgrade.h"

namespace {

using testing::ElementsAre;

class SnakeTest : public ArenaTest {
 protected:
  static const SNAKE_DATA& Skin() { return DICT_SNAKE::Para()[Player().m_skinID]; }

  /// Counting from 1.
  static List<int> CollidingSegments() {
    List<int> numbers;
    for (int index = 0; index < Player().Segments().Count(); ++index) {
      if (Player().Segments()[index]->Get<CircleCollider>().IsRunning()) numbers.push_back(index + 1);
    }
    return numbers;
  }

  float DistanceCoveredIn(double seconds) {
    const Vec2 start = Player().GetHeadParentPos();
    Wait(seconds);
    return Distance(start, Player().GetHeadParentPos());
  }
};

TEST_F(SnakeTest, UnfoldsFromOnePointAndKeepsItsSpacingAtAnySpeed) {
  StartMatch(GameMode::Infinity, 1);
  SweepMap();
  ASSERT_EQ(Player().Segments().Count(), Skin().INIT_LENGTH);
  // The whole body starts at the origin and is drawn out as the head moves off.
  EXPECT_EQ(Player().Segments().back()->Position(), Vec2(0));
  EXPECT_TRUE(Player().m_initFX->IsActive());
  // SPEED counts body intervals per second, so the product with BODY_INTERVAL is a distance per
  // second.
  EXPECT_NEAR(DistanceCoveredIn(2), 2 * Skin().SPEED * Skin().BODY_INTERVAL, 0.01);
  EXPECT_FALSE(Player().m_initFX->IsActive());

  Input::FeedKey("Space", true);
  Raise(EEventType::Logic_Snake_UseProp, GameConsts::PropAccelerateID);
  // The key and the boost take effect in this frame, before the measuring starts.
  Wait(kFrame);
  // Holding the key puts SPEED_UP in place of SPEED, and the boost multiplies that.
  const float speed = Skin().SPEED_UP * DICT_ITEMS_BOOST::Para()[GameConsts::PropAccelerateID].SPEED_MUL;
  EXPECT_NEAR(DistanceCoveredIn(1), speed * Skin().BODY_INTERVAL, 0.01);
  EXPECT_NEAR(Distance(Player().Segments()[7]->Position(), Player().Segments()[8]->Position()), Skin().BODY_INTERVAL,
              0.001);
  EXPECT_NEAR(Distance(ViewBounds().Center(), Player().GetHeadParentPos()), 0, 0.001);
}

TEST_F(SnakeTest, FollowsTheJoystickAndKeepsItsHeadingWhenLetGo) {
  StartMatch(GameMode::Infinity, 1);
  Player().m_joystick->OnPointerDown({.position = {600, 400}});
  Player().m_joystick->OnDrag({.position = {400, 400}});
  Wait(10 * kFrame);
  // TURN_SPEED is in degrees per frame. The target is straight behind, equally far either way, so
  // the sign is left open.
  EXPECT_NEAR(std::abs(Player().CurrentHeading()), 10 * Skin().TURN_SPEED, 0.01);

  Player().m_joystick->OnPointerUp({});
  Wait(1);
  // With the finger lifted the turn still runs to its end, and 180 and -180 are the same heading.
  EXPECT_NEAR(std::abs(Player().CurrentHeading()), 180, 0.01);
  EXPECT_TRUE(Player().m_isRotateComplete);
}

TEST_F(SnakeTest, LightBandsRunDownTheBodyFiveSpritesLongAndFiveApart) {
  StartStillMatch(GameMode::Infinity, 0);
  for (int i = 0; i < 20; ++i) Player().GrowSnake(false);
  // The player is disabled, so the bands are moved along by updating it by hand.
  for (int step = 0; step < 600; ++step) Player().UpdateSnake({1, 0});

  std::string lights;
  for (const SceneObject* segment : Player().Segments()) {
    lights += segment->Get<SnakeBody>().renderer->GetColor() == Player().m_lightBand.m_bodyLight ? '#' : '.';
  }
  // The dots at both ends make sure that a band is exactly five long, not part of a longer one.
  EXPECT_THAT(lights, testing::HasSubstr(".#####.....#####."));
}

TEST_F(SnakeTest, OneGainClimbsSeveralGrowthLevels) {
  StartStillMatch(GameMode::Infinity, 0);
  // Reaching this score in one gain passes levels 1, 2 and 3, so the lengths of all three are
  // added to the initial one.
  const int score = DICT_SNAKELENGTH_LEVEL::Para()[3].UPGRADE_SCORE[1];
  int length = Skin().INIT_LENGTH;
  for (const int level : {1, 2, 3}) length += DICT_SNAKELENGTH_LEVEL::Para()[level].ADD_SNAKE_LENGTH;
  const float thin = Player().m_currentScale.x;

  Player().IncreaseFoodScore(score);
  EXPECT_EQ(Player().Segments().Count(), length);
  EXPECT_EQ(Record().rank->player->m_score, score);

  Player().IncreaseFoodScore(2000);
  EXPECT_GT(Player().m_currentScale.x, thin);
  EXPECT_EQ(Player().Segments().front()->LocalScale(), Player().m_currentScale);
  // The collider must grow with the drawn size, or the head would touch things at the wrong
  // distance.
  EXPECT_EQ(Player().m_headCollider->Radius(), Player().m_currentScale.x);

  Match().RestartGame();
  EXPECT_EQ(Player().m_headCollider->Radius(), thin);
  EXPECT_EQ(Player().m_ateFoodCount, 0);
}

TEST_F(SnakeTest, AdBonusesLastUntilTheMatchIsLeft) {
  StartMatch(GameMode::Infinity, 1);
  const float thin = Player().m_currentScale.x;
  Player().SetAdSnake(2.5F, 1.5F);
  Player().SetAdFov(4);
  // Two restarts show both that the bonus survives and that it is not added again each time.
  for (int restart = 0; restart < 2; ++restart) Match().RestartGame();
  // The bonus of 2.5 comes out as three whole segments.
  EXPECT_EQ(Player().Segments().Count(), Skin().INIT_LENGTH + 3);
  EXPECT_FLOAT_EQ(Player().m_currentScale.x, thin + 0.5F);
  Wait(2);
  // The value 4 is half the height of the view, hence 8, once the view has had time to settle.
  EXPECT_NEAR(ViewBounds().Size().y, 8, 0.001);

  Raise(EEventType::Logic_GameMode_Exit);
  StartMatch(GameMode::Infinity, 1);
  EXPECT_EQ(Player().Segments().Count(), Skin().INIT_LENGTH);
  EXPECT_FLOAT_EQ(Player().m_currentScale.x, thin);
}

TEST_F(SnakeTest, EveryFifthSegmentCollidesOnceTheLatestInvincibilityEnds) {
  StartStillMatch(GameMode::Infinity, 0);
  Player().SetToInvicible();
  Wait(1.5);
  Player().SetToInvicible();
  while (Player().Segments().Count() < 21) Player().GrowSnake(false);
  Wait(1.5);
  // Three seconds have passed since the first call but only 1.5 since the second, which started
  // the time over. Dead() therefore has no effect.
  Player().Dead();
  EXPECT_FALSE(Player().m_isDead);
  // Segments 15 and 20 must wait for the invincibility to end.
  EXPECT_THAT(CollidingSegments(), ElementsAre(5, 10));

  Wait(0.6);
  EXPECT_FALSE(Player().IsInvincible());
  EXPECT_THAT(CollidingSegments(), ElementsAre(5, 10, 15, 20));
}

TEST_F(SnakeTest, FoodBetweenTwoMouthsScoresOnce) {
  StartStillMatch(GameMode::Infinity, 1);
  Stretch(Rival(0), {0, 0.9F});
  // Halfway between the two heads, at 0 and 0.9, so both reach for it at once.
  const Food& food = Field().SpawnFood({0, 0.45F}, Pickup::kNoPoint);
  Wait(0.5);
  EXPECT_EQ(Player().m_foodScore + Rival(0).m_foodScore, food.m_baseScore);
  // The reference can still be read, because eaten food is deactivated and kept for the pool, not
  // destroyed.
  EXPECT_EQ(food.m_uniqueID, Food::kGone);
  EXPECT_FALSE(food.Object().IsActive());
}

/// For this launch.
template <class Row>
Row& Edit(const Row& row) {
  // Writes into the shared table row, so later readers see the new value. This is defined behavior
  // only while the row itself is not a const object.
  return const_cast<Row&>(row);
}

TEST_F(SnakeTest, AGainIsScaledByTheModeAndTheBoostAndThenThePlayersBonus) {
  StartStillMatch(GameMode::Infinity, 1);
  Edit(Match().ModeRow()).LEVEL_SCORE_MUL = 1.5F;
  Edit(DICT_ITEMS_BOOST::Para()[GameConsts::PropMultiplierID]).SCORE_MUL = 2;
  Edit(DICT_SCOREBONUS::Para()[GameConsts::ScoreBouns_FirstID]).SCORE_MUL = 1.2F;
  Record().scoreBouns->level = GameConsts::ScoreBouns_FirstID;
  // Both snakes get the same boost and gain, so the difference in their scores is the player's
  // bonus alone.
  for (SnakeBase* snake : List<SnakeBase*>{&Player(), &Rival(0)}) {
    snake->PropEffect(GameConsts::PropMultiplierID);
    snake->IncreaseFoodScore(3);
  }
  // ceil(1.5 x 2 x 3) = 9 for a rival, and floor(1.2 x 9) = 10 for the player.
  EXPECT_EQ(Rival(0).m_foodScore, 9);
  EXPECT_EQ(Player().m_foodScore, 10);
}

TEST_F(SnakeTest, GainsShowAsOnePopup) {
  StartStillMatch(GameMode::Infinity, 0);
  // The popup needs the player's own updates, which the still match has turned off.
  Player().SetEnabled(true);
  Player().IncreaseFoodScore(5);
  Player().IncreaseFoodScore(7);
  Wait(0.4);
  ASSERT_EQ(Player().m_flyTextCanvas->ChildCount(), 1);
  // No frame runs between the two gains, so they are summed to 5 + 7 and shown once.
  EXPECT_EQ(Player().m_flyTextCanvas->Child(0).Get<WorldText>().GetText(), "+12");
  Wait(1);
  EXPECT_EQ(Player().m_flyTextCanvas->ChildCount(), 0);
}

TEST_F(SnakeTest, BoostsStartOverWhenTakenAgainAndOnlyThePlayersAreUpgraded) {
  constexpr int kMagnet = GameConsts::PropMagnetID;
  StartStillMatch(GameMode::Infinity, 1);
  const ITEMS_BOOST_DATA& magnet = DICT_ITEMS_BOOST::Para()[kMagnet];
  ObjPropUpgradeItem& upgrade = Record().propUpgrade->Item(kMagnet);
  upgrade.LevelUp();

  for (const double wait : {1.0, magnet.TIME - 0.1}) {
    Player().PropEffect(kMagnet);
    Rival(0).PropEffect(kMagnet);
    Wait(wait);
  }
  // TIME + 0.9 has passed since the first boost but only TIME - 0.1 since the second, so the
  // magnet works only if the second started it over.
  EXPECT_EQ(Rival(0).m_foodArea->Radius(), magnet.MAGNET_RANGE);
  Wait(0.2);
  // Now TIME + 0.1 after the second boost: the rival's has ended, while the player's runs on for
  // the upgraded duration.
  EXPECT_FALSE(Rival(0).HasBoost(kMagnet));
  EXPECT_TRUE(Player().m_magnetFX->IsActive());
  // Brings the time since the second boost to upgrade.Duration() + 0.1.
  Wait(upgrade.Duration() - magnet.TIME);
  EXPECT_FALSE(Player().m_magnetFX->IsActive());
  EXPECT_EQ(Player().m_foodArea->Radius(), Skin().INIT_FOOD_RANGE);
}

TEST_F(SnakeTest, RaceCoinsRankThePlayerAndFoodDoesNot) {
  StartStillMatch(GameMode::Activity, 0);
  const List<int>& value = DICT_ITEMS::Para()[GameConsts::ActivityCoinPropID].CURRENCY_VALUE;
  Field().SpawnFood({0, 0}, Pickup::kNoPoint);
  Field().DropCoin({0, 0});
  EXPECT_TRUE(OnMap<CoinProp>().front()->bubble->IsActive());
  Wait(0.5);
  EXPECT_GT(Player().m_foodScore, 0);
  // The first entry of the value names the currency and the second the amount.
  EXPECT_EQ(Player().m_getCoinSum[value[0]], value[1]);
  // The food raised m_foodScore above 0, yet the ranking shows the coins alone.
  EXPECT_EQ(Record().rank->player->m_score, value[1]);
}

}  // namespace
