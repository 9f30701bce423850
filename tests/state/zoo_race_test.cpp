/*
 * Plays the race by adding race coins and claiming its stops through events, then checks chests,
 * skins and passes. A stop pays once its coin count is reached and the race is still open, and
 * claimed stops are kept in the record across restarts. Claims are repeated on purpose, since a
 * second one must change nothing.
 */
#include "state/state_test.h"

namespace {

constexpr int kRaceCoin = GameConsts::ActivityCoinItemID;
constexpr int kMultiplier = GameConsts::ZooRaceCoinMulItem;
constexpr int kChest = 8080001;
constexpr int kNearStop = 2;
constexpr int kFarStop = 1;

/// A race of two hours.
class ZooRaceTest : public StateTest {
 protected:
  ZooRaceTest() {
    UseFeature(GameConsts::SystemUnlockZoo);
    UseRows<LEVEL_TYPE_DATA>({{.ID = GameConsts::ZooRaceLvID, .DURATION_TIME = 120}});
    UseRows<REWARD_CHEST_DATA>({{.ID = kChest, .REWARD_ITEMS = {kCoin, 50}}});
    // The higher id belongs to the nearer stop, so going by id does not give the order in coins.
    UseRows<LEVEL_ACTIVITYREWARD_DATA>(
        {{.ID = kFarStop, .REWARD_CHEST = kChest, .REWARD_SKIN = {kGiftSkin}, .ACTIVE_COINCOUNT = 200},
         {.ID = kNearStop, .REWARD_CHEST = kChest, .REWARD_SKIN = {0}, .ACTIVE_COINCOUNT = 100}});
    UseRows<IAP_DATA>({{.ID = GameConsts::SilverPassportID, .REWARD_ITEMS = {kMultiplier, 2, kRaceCoin, 30}},
                       {.ID = GameConsts::GoldenPassportID, .REWARD_ITEMS = {kMultiplier, 3, kStar, 1, kChest, 2}}});
    Launch();
  }
  static ObjActivityZooRace& Race() { return *Record().zooRace; }
  static void ClaimAll() {
    for (const int stop : {kNearStop, kFarStop}) Raise(Logic_Claim_UIZooRaceReward, stop);
  }
};

TEST_F(ZooRaceTest, EachChestOpensOnceItsCoinsAreReached) {
  EXPECT_EQ(Race().maxScore, 200);
  // 150 coins reach the stop at 100 but not the one at 200, so one chest of 50 is paid however
  // often both are claimed.
  PlayerBag().Item(kRaceCoin).Add(150);
  ClaimAll();
  ClaimAll();
  EXPECT_EQ(Coins(), 50);
  EXPECT_FALSE(Race().HasChestCanClaim());

  Restart(kHour);
  PlayerBag().Item(kRaceCoin).Add(50);
  EXPECT_TRUE(Race().HasChestCanClaim());
  ClaimAll();
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(PlayerSkins().CurrentUseItem(), kGiftSkin);
}

TEST_F(ZooRaceTest, AStopWhoseChestLacksItsRowIsRefusedUntilTheRowIsBack) {
  UseRows<REWARD_CHEST_DATA>({});
  Restart();
  PlayerBag().Item(kRaceCoin).Add(150);
  EXPECT_FALSE(Race().HasChestCanClaim());
  ClaimAll();
  ClaimAll();
  EXPECT_EQ(Coins(), 0);
  // A refused claim must not mark the stop as claimed, or its chest would be lost when the row
  // returns.
  EXPECT_FALSE(Race().IsClaimedChest(kNearStop));
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("The table REWARD_CHEST has no row 8080001")));

  UseRows<REWARD_CHEST_DATA>({{.ID = kChest, .REWARD_ITEMS = {kCoin, 50}}});
  Restart();
  ClaimAll();
  EXPECT_EQ(Coins(), 50);
}

TEST_F(ZooRaceTest, AnEndedRaceNeverPaysAgainNotEvenWithTheClockSetBack) {
  PlayerBag().Item(kRaceCoin).Add(200);
  ClaimAll();

  Restart(3 * kHour);
  EXPECT_FALSE(Race().HasChestCanClaim());
  ClaimAll();
  // This puts the clock half an hour after the start, inside the two hours again. The race has
  // already ended in the record and has to stay ended.
  Jump(-2.5 * kHour);
  ClaimAll();
  Restart();
  ClaimAll();

  EXPECT_FALSE(Race().IsActivityOpen());
  EXPECT_EQ(Coins(), 100);
}

TEST_F(ZooRaceTest, WarnsOnceDuringARaceMatchAndThenCloses) {
  Watch({Logic_PopupTips, Logic_Hide_ActivityEntrance});
  Record().isGaming = true;
  // 170 seconds remain, but the match being played is not one of the race, so no warning is given
  // yet.
  Jump(2 * kHour - 170);
  EXPECT_THAT(TakeEvents(), IsEmpty());

  Record().gameMode = GameMode::Activity;
  RunSeconds(5);
  // The time runs out here. The checks that ran before and after must add the closing alone, not a
  // second warning.
  Jump(170);
  RunSeconds(5);
  EXPECT_THAT(TakeEvents(), ElementsAre(Logic_PopupTips, Logic_Hide_ActivityEntrance));
}

TEST_F(ZooRaceTest, APassGrantsItsGoodsAndOnlyEverRaisesTheMultiplier) {
  Watch({Logic_UIRewardPopup_ShowLists});
  EXPECT_EQ(Race().GetPassportMul(), 1);

  GrantStorePack(GameConsts::GoldenPassportID);
  // The two chests are opened into a list of 50 coins each. The multiplier is granted but not
  // shown.
  EXPECT_EQ(LastParam<ItemCountsQueue>(Logic_UIRewardPopup_ShowLists),
            (ItemCountsQueue{ItemCounts{{kStar, 1}}, ItemCounts{{kCoin, 50}}, ItemCounts{{kCoin, 50}}}));
  GrantStorePack(GameConsts::SilverPassportID);
  EXPECT_THAT(TakeReported("pass_buy", "passtype"), ElementsAre("golden", "sliver"));

  Restart(kDay);
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(Race().GetActivityCoin(), 30);
  // The silver pass carries a multiplier of 2, which must not lower the 3 of the golden one. The
  // multiplier also outlives the race, unlike the golden pass itself.
  EXPECT_EQ(Race().GetPassportMul(), 3);
  EXPECT_FALSE(Race().goldenPassport);
}

}  // namespace
