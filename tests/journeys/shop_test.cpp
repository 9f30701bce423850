/*
 * Works the shop, its lucky bag, the checkout and the reward popup by taps on named paths, and
 * compares the bag, the texts shown and the reports. The purchase tests start from known coins or
 * counts, collect the popup and mostly start the game again before they read the bag, so that what
 * they compare has outlived the session. Offers are largely bought with two taps in successive
 * frames, so exact totals afterwards also show that the second tap neither charged nor granted
 * again.
 */
#include "arena/match/snake_manager.h"
#include "arena/player/snake_player.h"
#include "engine/scene/rect_transform.h"
#include "framework/events/events.h"
#include "journeys/shopping_test.h"
#include "state/ads/obj_interstitial_ad.h"
#include "state/inventory/item_lists.h"
#include "state/obj_player.h"

using testing::AnyOf;
using testing::Contains;

namespace {

constexpr int kWideView = 2020101;
constexpr int kMagnet = 2020103;

class ShopTest : public ShoppingTest {
 protected:
  void EnterShop() { Tap("ShopEntry/Shop"); }
  void Collect() { Tap("RewardPopUp/Frame/Actions/Collect"); }
  static double Count(int itemId) { return PlayerBag().Count(itemId); }
  /// Of the items that the lucky bag holds.
  static double Props() {
    // The lucky bag draws its kind at random, so a test can compare only the sum of the four
    // counts, not one of them.
    return Count(kWideView) + Count(2020102) + Count(kMagnet) + Count(GameConsts::RespawnCardID);
  }
};

TEST_F(ShopTest, APropCostsItsPriceOnceAndAShortPurseGetsNothing) {
  // The first offer costs 120, which takes 290 to 170; a second charge for the double tap would
  // leave 50. The 170 then falls short of the next offer's price.
  LaunchWithCoins(290);
  const double views = Count(kWideView);
  const double magnets = Count(kMagnet);
  EnterShop();
  DoubleTap("Offer7030101/Buy");
  EXPECT_EQ(TextAt("Single/Count"), "x3");
  Collect();
  EXPECT_EQ(TextAt("ShopPopUp/Coins/Count"), "170");

  ScrollAndTap("Offer7030103/Buy");
  EXPECT_FALSE(IsShown("RewardPopUp"));
  EXPECT_THAT(ListShownItems(), Contains(testing::Field(&ShownItem::text, "No enough money")));

  Relaunch();
  EXPECT_EQ(Coins(), 170);
  // One purchase adds three; a grant for each tap would add six.
  EXPECT_EQ(Count(kWideView), views + 3);
  EXPECT_EQ(Count(kMagnet), magnets);
}

TEST_F(ShopTest, AVideoOfferPaysOnlyForAWholeVideo) {
  LaunchWithCoins(0);
  EnterShop();
  ScrollAndTap("Offer7030201/Video");
  CloseVideoEarly();
  EXPECT_EQ(Coins(), 0);

  // The two taps may open one video. A second one waiting behind it would still be up after
  // Collect, or would turn the 100 coins below into 200.
  DoubleTap("Offer7030201/Video");
  WatchVideo();
  Collect();
  EXPECT_FALSE(IsVideoShown());
  Relaunch();
  EXPECT_EQ(Coins(), 100);
}

TEST_F(ShopTest, TheLuckyBagIsFreeOnceADayAndThenForVideos) {
  Launch();
  double props = Props();
  // Returns what was gained since the last call and moves the baseline. std::exchange stores the
  // new total in props and hands back the old one: with 10 before and 12 now it returns 2, and the
  // next call counts from 12. Call it once for each grant.
  const auto gained = [&props] {
    const double before = std::exchange(props, Props());
    return props - before;
  };
  EXPECT_TRUE(IsShown("ShopEntry/RedDot"));
  EnterShop();
  DoubleTap("LuckyBag/Free");
  Collect();
  EXPECT_THAT(gained(), AnyOf(1, 2));

  // Still the same day, so the free button must be gone after a restart too, and the video button
  // stands in for it.
  Relaunch();
  EXPECT_FALSE(IsShown("ShopEntry/RedDot"));
  EnterShop();
  EXPECT_FALSE(IsShown("LuckyBag/Free"));
  Tap("LuckyBag/Video");
  WatchVideo();
  Collect();
  EXPECT_THAT(gained(), AnyOf(1, 2));
  EXPECT_THAT(TakeReports(), Contains("video_result free_random_prop 1"));

  Tap("ShopPopUp/Close");
  // A whole day passes at once, and the short wait gives the entry frames in which to notice it.
  // The shop is closed before and opened after, so its free button is read from a shop opened on
  // the new day.
  Game().MoveClock(24 * 3600);
  Wait(0.1);
  EXPECT_TRUE(IsShown("ShopEntry/RedDot"));
  EnterShop();
  EXPECT_TRUE(IsShown("LuckyBag/Free"));
}

TEST_F(ShopTest, ACoinPackArrivesOnceAndOnlyWhenConfirmed) {
  LaunchWithCoins(0);
  EnterShop();
  EXPECT_THAT(TakeReports(), Contains("shop_show coins_1300"));
  ScrollAndTap("Pack70102/Buy");
  EXPECT_EQ(TextAt("Checkout/Frame/Body/Contents/Good1/Count"), "x1.3K");
  EXPECT_FALSE(IsShown("Contents/Good2"));
  Tap("Actions/Cancel");
  EXPECT_EQ(Coins(), 0);

  // Two taps on Buy, then one Confirm: a pack given twice would end at 2600 coins.
  DoubleTap("Pack70102/Buy");
  Tap("Actions/Confirm");
  Collect();
  EXPECT_FALSE(IsShown("Checkout"));

  // The pack has to be stored by the time its reward is collected, since the game is killed right
  // after.
  Game().KillAndRelaunch();
  Game().WaitUntilReady();
  EXPECT_EQ(Coins(), 1300);
}

TEST_F(ShopTest, TheBundleRemovesAdsShowsItsGoodsOnTopAndLeavesTheShop) {
  LaunchWithCoins(0);
  const double magnets = Count(kMagnet);
  EnterShop();
  Tap("NoAds/Buy");
  EXPECT_EQ(TextAt("Contents/Good1/Count"), "x3K");
  EXPECT_EQ(TextAt("Contents/Good4/Count"), "x10");
  Tap("Actions/Confirm");
  // The popup writes the amount in full, while the checkout above shortens the same 3000 coins to
  // x3K.
  EXPECT_EQ(TextAt("Slot0/Count"), "x3000");
  Collect();
  EXPECT_FALSE(IsShown("NoAds"));

  Relaunch();
  EXPECT_EQ(Coins(), 3000);
  EXPECT_EQ(Count(kMagnet), magnets + 10);
  EXPECT_EQ(GameSaver::Record().interstital->m_status, InterstitialStatus::Close);
  EnterShop();
  EXPECT_FALSE(IsShown("NoAds"));
}

TEST_F(ShopTest, ACardBoughtForAWaitingReviveOfferRevives) {
  // The bag starts with exactly the price of one card and with no card, so the first Pay cannot
  // revive and leads to the shop, and the purchase ends at 0 coins.
  Launch(1, [] {
    PlayerBag().Item(GameConsts::Coin).count = 160;
    PlayerBag().Item(GameConsts::RespawnCardID).count = 0;
  });
  StartMatch();
  SnakePlayer& player = *SnakeManager::Instance()->m_snakePlayer;
  // A new snake cannot die at once, so the crash is forced only when CanDie() holds.
  WaitUntil([&player] { return player.CanDie(); });
  player.Dead();
  WaitUntilShown("Revive/Paid");
  Tap("Actions/Pay");
  // The countdown's text, kept to show that time stands still for the offer while the shop covers
  // it: it is unchanged after two seconds there, and moves on within a second of closing.
  const std::string held = TextAt("Paid/Frame/Body/Disc/Count");

  // The shop has glided to the card, so it needs no scrolling.
  Tap("Offer7030104/Buy");
  Collect();
  Wait(2);
  EXPECT_EQ(TextAt("Paid/Frame/Body/Disc/Count"), held);
  Tap("ShopPopUp/Close");
  Wait(1);
  EXPECT_NE(TextAt("Paid/Frame/Body/Disc/Count"), held);
  Tap("Actions/Pay");
  EXPECT_FALSE(player.m_isDead);
  EXPECT_EQ(Coins(), 0);
}

TEST_F(ShopTest, ARewardPopupFitsItsItemsAndNamesThem) {
  Launch();
  // A lambda, because the frame's width changes with the number of items and has to be measured
  // anew for each popup.
  const auto frame = [] { return ActiveObjectAt("RewardPopUp/Frame").Rect().WorldBounds(); };
  Raise(EEventType::Logic_UIRewardPopup_ShowList, ItemCounts{{2020103, 5}});
  Wait(1);
  // A lone item takes the look of a single reward.
  EXPECT_EQ(TextAt("Slot0/Name"), "Magnet");
  EXPECT_TRUE(IsShown("Slot0/Shine") && !IsShown("Slot0/Card"));
  const float loneWidth = frame().Size().x;
  Collect();

  Raise(EEventType::Logic_UIRewardPopup_ShowList,
        ItemCounts{{2010101, 100}, {2010103, 2}, {2020101, 1}, {2020102, 1}, {2020103, 1}});
  Wait(1);
  EXPECT_EQ(TextAt("Slot0/Name"), "Coins");
  // Slots follow the order of the list, so Slot3 holds the fourth item, 2020102.
  EXPECT_EQ(TextAt("Slot3/Name"), "Quick Turn");
  EXPECT_GT(frame().Size().x, loneWidth);
  for (int slot = 0; slot < 5; ++slot) {
    const Bounds card = ActiveObjectAt(fmt::format("Slot{}/Card", slot)).Rect().WorldBounds();
    // With both corners inside, the whole upright box is inside.
    EXPECT_TRUE(frame().Contains(card.min) && frame().Contains(card.max)) << slot;
    EXPECT_FALSE(IsShown(fmt::format("Slot{}/Shine", slot)));
  }
  Collect();
}

TEST_F(ShopTest, ARewardListFillsOnlyItsSlotsAndEmptyListsOpenNothing) {
  Launch();
  Raise(EEventType::Logic_UIRewardPopup_ShowList, ItemCounts{});
  Wait(0.5);
  EXPECT_FALSE(IsShown("RewardPopUp"));

  // More items than the popup has slots: the first ones fill them all.
  const int ids[] = {2010101, 2010103, 2010104, 2010105, 2020101, 2020102, 2020103, 2020106, 2020107, 2020108};
  ItemCounts many;
  // Gives each item its place in the list as its count, 1 to 10, so that a slot's text tells which
  // item it took: Slot0 shows x1 and Slot7 shows x8.
  for (const int id : ids) many.Set(id, many.Count() + 1);
  Raise(EEventType::Logic_UIRewardPopup_ShowList, many);
  Wait(1);
  EXPECT_EQ(TextAt("Slot0/Count"), "x1");
  EXPECT_EQ(TextAt("Slot7/Count"), "x8");
  Collect();

  // Empty lists in a queue are passed over, each list waits to be collected, and the queue then ends.
  Raise(EEventType::Logic_UIRewardPopup_ShowLists,
        ItemCountsQueue{{}, {{2020101, 3}, {2020102, 4}}, {}, {{2020103, 5}}, {}});
  Wait(1.5);
  EXPECT_EQ(TextAt("Slot1/Count"), "x4");
  EXPECT_FALSE(IsShown("Slot2"));
  Collect();
  Wait(1.5);
  EXPECT_EQ(TextAt("Slot0/Count"), "x5");
  EXPECT_FALSE(IsShown("Slot1"));
  Collect();
  // Long enough for the empty list at the end of the queue to have opened a popup, had it not been
  // passed over.
  Wait(3);
  EXPECT_FALSE(IsShown("RewardPopUp"));
}

}  // namespace
