/*
 * Checks how the map is stocked with food, boosts and coins, how they leave it again, and that the
 * chosen floor outlasts a relaunch. The stocking tests start with a single snake and stop it, so
 * that pickups change only through the calls and waits of the test. Several of them compare the
 * spawner's own counts with what is really in the scene.
 */
#include "arena/field/coin_prop.h"
#include "arena/field/food.h"
#include "arena/field/prop.h"
#include "arena/world/background.h"
#include "arena/world/camera_move.h"
#include "game/arena/arena_test.h"
#include "state/profile/obj_tile.h"

namespace {

class FieldTest : public ArenaTest {
 protected:
  static int FoodWithin(const Bounds& area) {
    return static_cast<int>(std::ranges::count_if(
        OnMap<Food>(), [&](const Food* food) { return area.Contains(food->Object().Position()); }));
  }
};

TEST_F(FieldTest, EatenPointsAreToppedUpOnlyOutOfSightAndOnlyInPlay) {
  StartMatch(GameMode::Infinity, 1);
  Player().SetEnabled(false);
  Match().StopSnake(true);
  // Reports each point as eaten; the sweep then removes the pieces themselves, so the map starts
  // empty.
  for (Food* food : OnMap<Food>()) Raise(EEventType::Logic_Snake_EatFood, food->m_pointIndex);
  SweepMap();
  Wait(3);
  // Three seconds are longer than the 2.1 that bring a refill below, so it is the stop that holds
  // it back.
  EXPECT_EQ(OnMap<Food>().Count(), 0);

  Match().m_isGamePause = false;
  Wait(2.1);
  const int refilled = OnMap<Food>().Count();
  EXPECT_GT(refilled, 1000);
  EXPECT_EQ(FoodWithin(ViewBounds()), 0);
  Wait(2.1);
  // A second round finds the points out of sight already full.
  EXPECT_EQ(OnMap<Food>().Count(), refilled);
}

TEST_F(FieldTest, BoostsStopAtTheirCapAndAreCountedUntilTheyAreGone) {
  StartMatch(GameMode::Infinity, 1);
  Match().StopSnake(true);
  for (int i = 0; i < 50; ++i) Field().GeneratePropNearSnake();
  EXPECT_EQ(OnMap<Prop>().Count(), GameConsts::PropSceneCountMax);
  Field().DropCoin({5, 5});
  // The coin dropped by hand is on the map but not in the spawner's count.
  EXPECT_EQ(Field().CoinPropCount(), OnMap<CoinProp>().Count() - 1);

  Wait(GameConsts::PropSceneExistTimeMax + GameConsts::PropSceneDisappearTime + 0.1);
  EXPECT_EQ(OnMap<Prop>().Count() + OnMap<CoinProp>().Count(), 0);
  EXPECT_EQ(Field().PropCount(), 0);
  EXPECT_EQ(Field().CoinPropCount(), 0);
}

TEST_F(FieldTest, ARefillEndsThePullInsUnderWay) {
  StartMatch(GameMode::Infinity, 1);
  Match().StopSnake(true);
  for (Prop* boost : OnMap<Prop>()) boost->PullTo({0, 0}, 0.2F);
  for (Food* food : OnMap<Food>()) {
    if (food->m_pointIndex < 10) food->Swallow(*Player().m_foodParent);
  }
  // Half of the 0.2 seconds that the boosts' pull takes, so the refill comes in the middle of it.
  Wait(0.1);
  Field().ReturnAll();
  const int placed = OnMap<Pickup>().Count();
  Wait(1);
  // A pull that carried on could take away a pickup that the refill has just placed.
  EXPECT_EQ(OnMap<Pickup>().Count(), placed);
  EXPECT_EQ(Field().PropCount(), OnMap<Prop>().Count());
}

TEST_F(FieldTest, TheChosenFloorIsBackAfterARelaunch) {
  Launch();
  Raise(EEventType::Logic_ChangeBackGround, 3);
  Relaunch();
  EXPECT_EQ(Scenes::Find<Background>()->currentIndex, 3);
}

}  // namespace
