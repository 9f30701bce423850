/*
 * Checks how rooms are decorated and unlocked with stars. Purchases are raised as events, and
 * their effect is read from the house in the saved record and from the player's bag. The fixture
 * supplies its own small tables and launches on them, so these must be in place first.
 */
#include "state/state_test.h"

namespace {

/// The first room starts with decorations 1 and 2, which together open the chain 3, 4. Each costs a star.
class HouseTest : public StateTest {
 protected:
  HouseTest() {
    UseRows<AREA_ROOM_DATA>({{.ID = 10, .NEXT_ID = 20, .DECORATIONS = {1, 2, 3, 4}}, {.ID = 20, .DECORATIONS = {5}}});
    // Rows 1 and 2 both name 3, which opens once the two are bought; 4 then follows through the
    // NEXT_ID of 3.
    UseRows<AREA_DECORATION_DATA>({{.ID = 1, .INITIAL = 1, .INITIAL_UNLOCK_POINTS = {3}, .UNLOCK_ITEMS = {kStar, 1}},
                                   {.ID = 2, .INITIAL = 1, .INITIAL_UNLOCK_POINTS = {3}, .UNLOCK_ITEMS = {kStar, 1}},
                                   {.ID = 3, .NEXT_ID = 4, .UNLOCK_ITEMS = {kStar, 1}},
                                   {.ID = 4, .UNLOCK_ITEMS = {kStar, 1}},
                                   {.ID = 5, .INITIAL = 1}});
    Launch();
  }
  // Fetched anew at each call, because the tests launch again in between.
  static ObjHouse& House() { return *Record().house; }
  static void Buy(int decoration) { Raise(Logic_RoomDecorationUnlock, decoration, 10); }
  static bool IsOnSale(int decoration) {
    return House().Room(10).Decoration(decoration).state == RoomDecorationState::Unlockable;
  }
};

TEST_F(HouseTest, ADecorationNeedsItsPriceAndIsPaidForOnce) {
  Buy(1);
  EXPECT_TRUE(IsOnSale(1));
  // Decoration 1 is on sale, yet the count is 0: it leaves out what the player cannot pay for.
  EXPECT_EQ(House().Room(10).GetUnlockableDecorationCount(), 0);

  PlayerBag().Item(kStar).Add(2);
  Buy(1);
  // The second purchase must not take a star, so one of the two is left.
  Buy(1);
  EXPECT_EQ(PlayerBag().Count(kStar), 1);
  EXPECT_EQ(House().Room(10).UnlockedDecorationCount(), 1);
}

TEST_F(HouseTest, TheChainGoesOnThoughTheGameIsKilledAfterEachPurchase) {
  PlayerBag().Item(kStar).Add(4);
  for (const int decoration : {1, 2, 3, 4}) {
    EXPECT_TRUE(IsOnSale(decoration)) << decoration;
    EXPECT_EQ(IsOnSale(3), decoration == 3);
    // Too early while decorations are missing, so it must not change the room.
    Raise(Logic_RoomUnlock, 20);
    Buy(decoration);
    // Launching after each purchase makes the next round depend on what was saved. Four stars pay
    // for exactly four decorations.
    Launch();
  }
  ASSERT_TRUE(House().isCanUnlockNewRoom());

  Raise(Logic_RoomUnlock, 20);
  Launch();
  EXPECT_EQ(House().currentRoom->id, 20);
  // Compares addresses: the latest room has to be the same object as the current one, not an equal
  // copy.
  EXPECT_EQ(House().GetLatestRoom(), House().currentRoom.get());
}

}  // namespace
