/*
 * Checks the two games of chance, the lucky wheels and the slot reels, for their waiting times,
 * their odds and what survives a restart. Rows go in before Launch or Restart, which bring them
 * into the record. Waiting times are tested by moving the clock, also while the game is closed.
 * Odds are tested by thousands of draws, with margins of four standard deviations or more, so a
 * failure by chance is rare.
 */
#include <map>
#include <set>

#include "state/state_test.h"

namespace {

class LotteryTest : public StateTest {
 protected:
  LotteryTest() {
    // The skin is prize 0 and the pairs in REWARD_ITEMS are prizes 1 and 2, which matches the
    // three chances. The fourth description belongs to REWARD_REPLACE, the prize that takes the
    // skin's place.
    UseRows<PRIZEWHEEL_DATA>({{.ID = 1,
                               .BUY_TYPE = 1,
                               .CD = 1000,
                               .REWARD_SKIN = {kGiftSkin, 1},
                               .REWARD_ITEMS = {kCoin, 5, kCoin, 50},
                               .CHANCE = {0.1F, 0.6F, 0.3F},
                               .REWARD_DESCRIPTION = {"Skin", "Few", "Many", "Stars"},
                               .REWARD_REPLACE = {kStar, 2}}});
  }
  static ObjLuckyBase& Wheels() { return *Record().luckySpin; }
  /// The reels show only the symbols that have rows.
  void UseSymbols(const List<int>& ids) {
    List<SLOTS_ITEMS_DATA> symbols(ids.Count());
    for (int i = 0; i < ids.Count(); ++i) symbols[i].ID = ids[i];
    UseRows(symbols);
  }
  static ObjSlot& Slots() { return *Record().slot; }
  // The set drops repeats: 5, 5, 7 counts as 2.
  static size_t KindsIn(const List<int>& symbols) { return std::set(symbols.begin(), symbols.end()).size(); }
};

TEST_F(LotteryTest, EachWheelCoolsDownByTheWallClock) {
  UseFeature(GameConsts::SystemUnlockLuckyspin);
  Launch();
  ASSERT_TRUE(Wheels().m_freeActive && Wheels().m_ADActive);
  Raise(Logic_LuckySpin_FreeRotate);
  Raise(Logic_LuckySpin_ADRotate);

  // The table has no video wheel, which then waits 300 s.
  Restart(300);
  // The free wheel has waited 300 of its CD of 1000, so it stays closed while the other one has
  // just become ready.
  EXPECT_FALSE(Wheels().m_freeActive);
  EXPECT_TRUE(Wheels().m_ADActive);
  // 300 + 700 reaches the CD of 1000 exactly, and that is already enough.
  Restart(700);
  EXPECT_TRUE(Wheels().m_freeActive);
}

TEST_F(LotteryTest, AWonSkinIsReplacedForGood) {
  Launch();
  Wheels().LuckyItemRewardReplace(LuckyType::Free, 0);
  Restart();

  // Only prize 0 has changed, and the prizes keep the order of the table. The lines of odds below
  // come sorted by rising rate instead, and the stars take over the skin's 0.1.
  EXPECT_EQ(Wheels().GetRewardItems(LuckyType::Free), (List<List<int>>{{kStar, 2}, {kCoin, 5}, {kCoin, 50}}));
  List<std::string> odds;
  for (const RewardInfo& line : Wheels().GetRewardInfo(LuckyType::Free)) {
    odds.push_back(fmt::format("{} {}", line.Description, line.Rate));
  }
  EXPECT_THAT(odds, ElementsAre("Stars 0.1", "Many 0.3", "Few 0.6"));
}

TEST_F(LotteryTest, TheWheelDrawsByWeight) {
  List<int> wins(3);
  // The weights add up to 4, so index 0 gets a quarter of the 4000 draws and index 1, with weight
  // 0, none. An empty list yields 0, so a caller can't tell it from a win of the first prize.
  for (int i = 0; i < 4000; ++i) ++wins[ObjLuckyBase::GetLuckyTableID({1, 0, 3})];
  EXPECT_NEAR(wins[0], 1000, 120);
  EXPECT_EQ(wins[1], 0);
  EXPECT_EQ(ObjLuckyBase::GetLuckyTableID({}), 0);
}

TEST_F(LotteryTest, TheReelsAlwaysShowWhatWasDrawn) {
  // A row's id is the number of different symbols that it shows.
  UseSymbols({5, 6, 7, 8});
  // Three numbers name the exact symbols, while a single 2 asks for a pair and a single 0 for
  // three different ones.
  UseRows<SLOTS_REWARD_DATA>({{.ID = 1, .PRIZE_COMBINATION = {5, 5, 5}, .CHANCE = 0.1F},
                              {.ID = 2, .PRIZE_COMBINATION = {2}, .CHANCE = 0.3F},
                              {.ID = 3, .PRIZE_COMBINATION = {0}, .CHANCE = 0.6F}});
  Launch();
  // Ids 1 to 3 serve as indexes, so there are four counters and the one at 0 stays unused.
  List<int> wins(4);
  List<int> symbols;
  for (int i = 0; i < 4000; ++i) {
    const int result = Slots().RandomRollReward(symbols);
    ASSERT_EQ(symbols.Count(), 3);
    ASSERT_EQ(KindsIn(symbols), result);
    ++wins[result];
  }
  EXPECT_NEAR(wins[1], 400, 80);
  EXPECT_NEAR(wins[2], 1200, 120);
}

TEST_F(LotteryTest, ADrawPastEveryRowShowsThreeDifferentSymbols) {
  // Each chance is cut to 0 thousandths, but their sum is not.
  List<SLOTS_REWARD_DATA> rows;
  // One chance is 0.9 thousandths and is cut to 0, but twenty add up to 18 thousandths, the 1.8%
  // in the message below.
  for (int id = 1; id <= 20; ++id) rows.push_back({.ID = id, .PRIZE_COMBINATION = {5, 5, 5}, .CHANCE = 0.0009F});
  UseSymbols({5, 6, 7, 8});
  UseRows(rows);
  Launch();

  List<int> symbols;
  int result = 0;
  // A draw may still land on a row, so there are up to twenty tries. The loop stops at the first
  // miss and keeps its symbols for the check.
  for (int i = 0; i < 20 && result != GameConsts::Slot_NoneID; ++i) result = Slots().RandomRollReward(symbols);
  EXPECT_EQ(result, GameConsts::Slot_NoneID);
  EXPECT_EQ(KindsIn(symbols), 3);
  // Chances that fall short of a whole spin leave the rest winning nothing, and say so once.
  Slots().RandomRollReward(symbols);
  EXPECT_THAT(TakeErrors(),
              ElementsAre(testing::HasSubstr(
                  "The table SLOTS_REWARD gives its results 1.8% of the spins, and the rest win nothing")));
}

TEST_F(LotteryTest, AResultThatLosesItsRowWinsNothingAndLeavesTheOthersTheirChances) {
  UseSymbols({5, 6, 7, 8});
  const SLOTS_REWARD_DATA three{.ID = 1, .PRIZE_COMBINATION = {5, 5, 5}, .CHANCE = 0.1F};
  const SLOTS_REWARD_DATA pair{.ID = 2, .PRIZE_COMBINATION = {2}, .CHANCE = 0.6F};
  const SLOTS_REWARD_DATA none{.ID = GameConsts::Slot_NoneID, .PRIZE_COMBINATION = {0}, .CHANCE = 0.3F};
  UseRows<SLOTS_REWARD_DATA>({three, pair, none});
  // This launch puts all three results into the record. Without it the pair would never have been
  // known, and its row could not be missed later.
  Launch();
  UseRows<SLOTS_REWARD_DATA>({three, none});
  Restart();

  std::map<int, int> wins;
  List<int> symbols;
  for (int i = 0; i < 4000; ++i) ++wins[Slots().RandomRollReward(symbols)];
  EXPECT_NEAR(wins[1], 400, 80);
  // The 0.6 of the lost pair goes to the empty result, which then has 0.3 + 0.6 = 0.9. The first
  // result keeps its 0.1 and does not gain from the loss.
  EXPECT_EQ(wins[GameConsts::Slot_NoneID], 4000 - wins[1]);
  EXPECT_NEAR(Slots().ChanceOf(Slots().randomRewards[1]), 0.9, 1e-5);
  // The record remembers the result, so the line names it.
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("The table SLOTS_REWARD has no row 2")));

  // With its row back it pays again.
  UseRows<SLOTS_REWARD_DATA>({three, pair, none});
  Restart();
  wins.clear();
  for (int i = 0; i < 4000; ++i) ++wins[Slots().RandomRollReward(symbols)];
  EXPECT_NEAR(wins[2], 2400, 150);
}

TEST_F(LotteryTest, OnlyAFreeSpinPutsTheNextOneOff) {
  UseFeature(GameConsts::SystemUnlockSlot);
  UseRows<SLOTS_REWARD_DATA>({{.ID = 1, .REWARD_ITEMS = {kCoin, 50}}});
  Launch();

  // The last argument tells whether the spin was free. Both claims pay 50 coins, hence the 100 at
  // the end, but only the free one starts the wait.
  Raise(Logic_Slot_Claim, 1, false);
  EXPECT_TRUE(Slots().IsFreeSlotEnable());
  Raise(Logic_Slot_Claim, 1, true);
  Restart(5999);
  EXPECT_FALSE(Slots().IsFreeSlotEnable());
  // 5999 + 1 makes 6000 seconds, and the free spin is back at exactly that moment.
  m_clock.Move(1);
  EXPECT_TRUE(Slots().IsFreeSlotEnable());
  EXPECT_EQ(Coins(), 100);
}

}  // namespace
