/*
 * Drives the player's bag and the reward code and checks what comes back: counts, raised events,
 * report lines and achievement counters. Table rows are replaced before Launch, so that the
 * launched game works with them. Tests about time move m_clock by hand. RewardsManager is called
 * through static functions, whose results are compared directly or land in the bag.
 */
#include "state/inventory/item_watchers.h"
#include "state/inventory/rewards_manager.h"
#include "state/inventory/track_names.h"
#include "state/state_test.h"

namespace {

using InventoryTest = StateTest;

TEST_F(InventoryTest, EveryChangeIsReportedAndRaisedAndARefusalIsSilent) {
  Launch();
  ReportLog::Take();
  Watch({Logic_AddItem, Logic_ReduceItem});
  ObjItem& coins = PlayerBag().Item(kCoin);

  // This refusal and the one at 1000001, one more than the bag holds, must leave no trace: the
  // three events below come from Empty, Add and the last Reduce.
  EXPECT_FALSE(coins.Reduce(0));
  coins.Empty();
  coins.Add(1000000);
  EXPECT_FALSE(coins.Reduce(1000001));
  EXPECT_TRUE(coins.Reduce(50));

  EXPECT_THAT(TakeEvents(), ElementsAre(Logic_ReduceItem, Logic_AddItem, Logic_ReduceItem));
  EXPECT_EQ(LastParam<ItemChange>(Logic_ReduceItem), (ItemChange{999950, 50}));
  // Reports carry a signed change, -50, where the event carries 50 beside the new count 999950.
  // Empty with no coins to take still reports, with a change of 0.
  EXPECT_THAT(TakeReported("item_sum", "item_changenumber"), ElementsAre("0", "1000000", "-50"));
  EXPECT_EQ(Record().achievement->Count(AchievementType::GetCoin), 1000000);
  EXPECT_EQ(Record().achievement->Count(AchievementType::CostCoin), 50);
  EXPECT_THROW(PlayerBag().Item(42), std::out_of_range);
}

TEST_F(InventoryTest, APriceIsPaidWholeOrNotAtAll) {
  Launch();
  PlayerBag().AddItems({{kCoin, 100}, {kStar, 1}});

  EXPECT_FALSE(PlayerBag().Pay({{kCoin, 60}, {kStar, 2}}));
  // An id without an item makes Pay refuse, although Item(42) throws. The 60 coins listed first
  // stay in the bag in both refusals.
  EXPECT_FALSE(PlayerBag().Pay({{kCoin, 60}, {42, 1}}));
  EXPECT_EQ(Coins(), 100);
  EXPECT_TRUE(PlayerBag().Pay({{kCoin, 60}, {kStar, 1}}));
  EXPECT_EQ(Coins(), 40);
  EXPECT_EQ(PlayerBag().Count(kStar), 0);
}

TEST_F(InventoryTest, TheEnergyGiftReturnsAtEightInTheMorning) {
  Launch();
  ObjBag& bag = PlayerBag();
  EXPECT_FALSE(bag.CanRefresh());

  // From a start at 10:00 this is 7:30 on the next day, and the hour after it leads to 8:30.
  m_clock.Move(21.5 * kHour);
  EXPECT_FALSE(bag.CanRefresh());
  m_clock.Move(kHour);
  EXPECT_TRUE(bag.CanRefresh());
  // Left unclaimed, it is still on offer before the next morning's turn.
  m_clock.Move(22 * kHour);
  EXPECT_TRUE(bag.CanRefresh());
}

TEST_F(InventoryTest, TimedGoodsAddUpAsFreeEnergy) {
  constexpr int kHourglass = 5;
  UseRows<ITEMS_DATA>({{.ID = kHourglass, .TIME = 3600}, {.ID = GameConsts::Energy}});
  Launch();

  PlayerBag().AddItemsOrEnergy({{kHourglass, 5}, {GameConsts::Energy, 1800}});

  // The hourglass gives its row's TIME of 3600 once, not once for each of the 5, and the amount of
  // Energy is itself seconds: 3600 + 1800 = 5400.
  EXPECT_EQ(PlayerBag().FreeEnergyDeadline, DateTime::Now().AddSeconds(5400));
  EXPECT_EQ(PlayerBag().Count(kHourglass), 0);
  m_clock.Move(kDay);
  // The old deadline has passed by now, so the 900 seconds count from the present and not from
  // that deadline.
  PlayerBag().AddFreeEnergyTime(900);
  EXPECT_EQ(PlayerBag().FreeEnergyDeadline, DateTime::Now().AddSeconds(900));
}

TEST_F(InventoryTest, RewardListsDeliverOnlyMoneyToTheInventory) {
  UseRows<ITEMS_DATA>({{.ID = kCoin, .TYPE = GameConsts::MoneyType}, {.ID = kMagnet}});
  Launch();
  // The flat list is read as pairs of id and amount. A repeated id keeps its last amount, 50 and
  // not 60, and the kStar at the end has no amount and is dropped.
  const ItemAmounts rewards = RewardsManager::SplitList({kCoin, 10, kMagnet, 2, kCoin, 50, kStar});
  ASSERT_EQ(rewards, (ItemAmounts{{kCoin, 50}, {kMagnet, 2}}));

  RewardsManager::ObtainRewardItems(rewards, 3);

  // The factor 3 turns 50 coins into 150, which are counted at once, and 2 magnets into 6, which
  // wait in rewardItems.
  EXPECT_EQ(Coins(), 150);
  EXPECT_EQ(PlayerBag().Count(kMagnet), 0);
  ASSERT_EQ(PlayerBag().rewardItems.Count(), 1);
  EXPECT_EQ(PlayerBag().GetFirstItemFromReward()->count, 6);
}

TEST_F(InventoryTest, DecorationBonusesComeAtTheirOdds) {
  int hundredCoins = 0;
  int oneCoin = 0;
  int booster = 0;
  for (int i = 0; i < 10000; ++i) {
    const ItemCounts rewards = RewardsManager::AllocationDecorationItems({1, 1, 1, 1, kMagnet});
    ASSERT_EQ(rewards[kMagnet], 1);
    if (rewards.Contains(kCoin)) ++(rewards[kCoin] == 100 ? hundredCoins : oneCoin);
    booster += rewards.Contains(GameConsts::thirdReward);
  }
  // The second bonus replaces the first.
  EXPECT_NEAR(hundredCoins, 4000, 200);
  // Over 10000 draws the standard deviation of these counts is below 50, so a margin of 200 rarely
  // fails by chance.
  EXPECT_NEAR(oneCoin, 2000, 200);
  EXPECT_NEAR(booster, 3100, 200);
}

TEST_F(InventoryTest, ReportsNamePacksAndSkinsFromTheirRows) {
  UseRows<IAP_DATA>({{.ID = 1, .NAME = "coin", .REWARD_ITEMS = {kCoin, 500}},
                     {.ID = 2, .NAME = " Starter Pack ", .DISCOUNT_PACK = kStoreSkin},
                     {.ID = 3, .NAME = "Coin"}});
  Launch();
  using Names = GameConsts2TrackConsts;

  // The first row becomes coins_ with its amount, the discount pack skin_ with its name trimmed
  // and in lower case, and the row with neither prop_ with its name in lower case.
  EXPECT_EQ(Names::IAP2PackageName(1), "coins_500");
  EXPECT_EQ(Names::IAP2PackageName(2), "skin_starter pack");
  EXPECT_EQ(Names::IAP2PackageName(3), "prop_coin");
  EXPECT_EQ(Names::IAP2PackageName(123), "unknow_123");
  EXPECT_EQ(Names::SKIN2Name(kStoreSkin), "skin_night owl");
  EXPECT_EQ(Names::Item2Name(kMagnet), "prop_magnet");
  EXPECT_EQ(Names::Item2Name(kStar), "prop_money");
}

TEST_F(InventoryTest, OrdersAndThePiggyBankFollowTheCoins) {
  Launch();
  ObjOrderRequire order(kCoin, 4000);
  ObjPiggyBank bank;
  order.Init();
  bank.Init();

  PlayerBag().Item(kCoin).Add(4000);
  EXPECT_EQ(order.requireState, OrderRequireState::Complete);
  // The test calls nothing on the order after Init: the change of the coins alone completes it at
  // 4000 and takes that back at 3999.
  PlayerBag().Item(kCoin).Reduce(1);
  EXPECT_EQ(order.requireState, OrderRequireState::Appear);
  EXPECT_EQ(bank.currentDiamondCount, 3000);
}

}  // namespace
