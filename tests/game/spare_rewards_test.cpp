// The reward screens that the game's own scene leaves out.

#include "data/item_tables.h"
#include "engine/scene/scenes.h"
#include "scenes/game_ui.h"
#include "scenes/screens.h"
#include "state/inventory/obj_bag.h"
#include "state/obj_player.h"
#include "state/profile/obj_tile.h"
#include "support/game_test.h"
#include "ui/panel/row_sprites.h"
#include "ui/unplaced/ui_general_reward.h"

namespace {

class SpareRewardsTest : public GameTest {
 protected:
  static double Coins() { return PlayerBag().Count(GameConsts::Coin); }

  /// Launches the game, and lays a home page with that one screen over it.
  void LaunchWith(void (*build)(GameUI&), const Action& prepare = {}) {
    // `prepare` goes to Launch, so it changes the player's state before the extra screen is built.
    Launch(1, prepare);
    Scenes::FindLoaded("GameUI")->AddChild("Spare", [build](SceneObject& scene) {
      GameUI ui(scene);
      build(ui);
    });
    Wait(0.1);
  }

  void SpinItemLottery() {
    Tap("Home/Lottery");
    Tap("ItemLottery/Frame/Spin");
    WaitUntilShown("GeneralReward");
  }
};

TEST_F(SpareRewardsTest, TheItemLotteryStopsOnItsItemAndStoresOne) {
  // Leaves 15 of the 100 coins. A spin costs 10, so there is enough for one spin and not for a
  // second.
  LaunchWith(BuildItemLottery, [] { PlayerBag().Item(GameConsts::Coin).Reduce(85); });
  SpinItemLottery();
  for (const char* reel : {"Reel1", "Reel2", "Reel3"}) {
    const SceneObject& prize = ActiveObjectAt(fmt::format("{}/Track/Item2", reel));
    // The reel has stopped when its prize lies exactly at the track's origin; all three reels must
    // show the same item.
    EXPECT_EQ(prize.LocalPosition(), Vec2(0));
    EXPECT_EQ(prize.Child(0).Get<Image>().GetSprite(), ItemSprite(GameConsts::Coin));
  }
  EXPECT_EQ(TextAt("Items/Reward1/Count"), "1");
  Tap("Collect");
  Wait(1.5);

  // With 5 coins left this tap starts no spin, so the close button works right after it and
  // neither the coins nor the stored rewards change.
  Tap("ItemLottery/Frame/Spin");
  Tap("ItemLottery/Frame/Close");
  EXPECT_FALSE(IsShown("ItemLottery"));
  EXPECT_EQ(Coins(), 5);
  ASSERT_EQ(PlayerBag().rewardItems.Count(), 1);
  // The coin won waits among the stored rewards and is not added to the balance, which is why that
  // stays at 5.
  EXPECT_EQ(PlayerBag().rewardItems[0]->itemID, GameConsts::Coin);
}

TEST_F(SpareRewardsTest, TheItemLotteryRunsWithoutAnyPropToFillItsScrollers) {
  LaunchWith(BuildItemLottery);
  // Clears the type of every item, so that no row qualifies as a prop for the reels. The spin must
  // still end in a reward and cost its 10 coins.
  for (const ITEMS_DATA& item : DICT_ITEMS::Para()) const_cast<ITEMS_DATA&>(item).TYPE = 0;
  SpinItemLottery();
  EXPECT_EQ(Coins(), 90);
}

TEST_F(SpareRewardsTest, TwoRewardsTakeTheirOwnCellsAndTheOwnerReturnsAfterThem) {
  LaunchWith(BuildItemLottery);
  Raise(EEventType::Logic_Show_UIGeneralReward, RewardPanelOwner::Lucky,
        ItemAmounts{{GameConsts::Coin, 2.9}, {GameConsts::Energy, 7}});
  Wait(0.5);
  // An amount of 2.9 is cut to 2, not rounded to 3.
  EXPECT_EQ(TextAt("TwoItems/Reward1/Count"), "2");
  EXPECT_FALSE(IsShown("Items/Reward1"));
  Tap("Collect");
  EXPECT_FALSE(IsShown("LuckySpinPopup"));
  WaitUntilShown("LuckySpinPopup", 1);
  // This panel displays the rewards without paying them out, so the balance is unchanged.
  EXPECT_EQ(Coins(), 100);
}

TEST_F(SpareRewardsTest, TheNoviceRewardsComeWithTheThirdVideoFromTheFifthChapterOn) {
  LaunchWith(BuildNoviceRewards);
  EXPECT_FALSE(IsShown("Home/Novice"));
  GameSaver::Record().tile->m_currentChapter += 4;
  // The entry reconsiders the chapter on this event; four on from the first is the fifth.
  Raise(EEventType::Logic_UIGameRewardFinish);
  Wait(0.1);
  Tap("Home/Novice");
  Tap("Watch");
  // A video closed early does not count, so the loop still begins at 0/3.
  CloseVideoEarly();
  for (const char* progress : {"0/3", "1/3", "2/3"}) {
    EXPECT_EQ(TextAt("Videos/Count"), progress);
    // Checked before each video: the first two pay nothing, and the third brings all 200 coins
    // together with the two items.
    EXPECT_EQ(Coins(), 100);
    Tap("Watch");
    WatchVideo();
  }
  EXPECT_EQ(Coins(), 300);
  EXPECT_EQ(PlayerBag().Count(2030103), 2);
  // Once the rewards are taken, even the direct request does not open the page again.
  Raise(EEventType::Logic_Show_NoviceRewards);
  EXPECT_FALSE(IsShown("NoviceRewards"));
  EXPECT_FALSE(IsShown("Home/Novice"));
}

}  // namespace
