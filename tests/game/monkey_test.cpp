/*
 * Lets a Monkey act on the running game and checks that it gets around without meeting a fault. A
 * fault leaves Play as an exception, which fails the first two tests by itself; the third plants
 * one to show that it is noticed.
 */
#include "driver/monkey.h"

#include "framework/game_consts.h"
#include "state/inventory/obj_bag.h"
#include "support/game_test.h"

namespace {

class MonkeyTest : public GameTest {
 protected:
  static constexpr int kActions = 240;
  static constexpr int kEverythingOpen = 30;
};

TEST_F(MonkeyTest, ANewPlayerWhoTapsAtRandomMeetsNoFault) {
  LaunchFirstRun();
  Monkey monkey(Game(), 1);
  monkey.Play(kActions);
  // At least 240 / 60 = 4 returns, so the run did not get stuck on one screen.
  EXPECT_GE(monkey.HomeComings(), kActions / 60);
}

TEST_F(MonkeyTest, APlayerWithEverythingOpenMeetsNoFault) {
  Launch(kEverythingOpen);
  Monkey monkey(Game(), 2);
  monkey.Play(kActions);
  EXPECT_GT(monkey.ControlsTapped(), 20);
}

TEST_F(MonkeyTest, ANegativeCountIsAFault) {
  Launch(kEverythingOpen);
  // In play, since a save's negative count loads as none.
  PlayerBag().Item(GameConsts::Coin).count = -1;
  EXPECT_THAT([&] { Monkey(Game(), 3).Play(1); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("counts -1")));
}

}  // namespace
