/*
 * Covers the gifts tied to the calendar and the clock: the daily sign-in, the chest with its timed
 * boxes and the newcomer offer. Days pass by moving the game's clock, and balances are often read
 * again after a relaunch to show that a claim was saved and paid once. Some sign-in tests cut a
 * row out of a table to show that a day whose gift is incomplete waits, and pays when the row
 * returns. The last test checks the offer's texts alone, without a game.
 */
#include "data/item_tables.h"
#include "data/reward_tables.h"
#include "data/snake_tables.h"
#include "journeys/shopping_test.h"
#include "services/store/store.h"
#include "shop/rewards/ui_newcomer_package.h"
#include "state/activities/obj_online_reward.h"
#include "state/activities/obj_sign.h"
#include "state/inventory/obj_bag.h"
#include "state/obj_player.h"
#include "state/shop/obj_shop_snake_skin.h"
#include "support/table_cut.h"

namespace {

constexpr double kDay = 24 * 3600;

class DailyRewardsTest : public ShoppingTest {
 protected:
  // Waits for the red dot, so it fits only days whose gift can be claimed. Tests with an
  // incomplete gift move the clock themselves, because there the dot must stay away.
  void NextDay() {
    Game().MoveClock(kDay);
    WaitUntilShown("SignIn/Open/RedDot");
  }

  // Uses up the first day while the tables are still whole, so the next day to come is the second.
  // It ends on the hub with the panel closed.
  void LaunchAndClaimTheFirstDay() {
    Launch(2);
    Tap("SignInEntry/SignIn");
    Tap("Actions/Claim");
    Tap("Collect");
    Tap("DailySignIn/Frame/Close");
  }
};

TEST_F(DailyRewardsTest, SigningInPaysEachOfEightDaysOnce) {
  constexpr int kWeekSkin = 4020701;
  Launch(2);
  Tap("SignInEntry/SignIn");
  Tap("Double");
  CloseVideoEarly();
  // A video closed early neither doubles the gift nor claims it.
  EXPECT_EQ(Coins(), 100);
  TakeReports();
  Tap("Double");
  WatchVideo();
  // The doubled claim is paid before the video's result goes out.
  const List<std::string> reports = TakeReports();
  const auto placeOf = [&reports](std::string_view report) {
    return std::ranges::find(reports, report) - reports.begin();
  };
  // A report that is missing gets the place after the last one. Without this check the comparison
  // below would also hold if the video's result had never been sent.
  ASSERT_LT(placeOf("video_result free_sign_video 1"), reports.Count());
  // The line gives the new total and then the gain: 100 coins at the start and twice the day's
  // 100.
  EXPECT_LT(placeOf("item_sum coin 300 200"), placeOf("video_result free_sign_video 1"));
  Tap("Collect");
  EXPECT_TRUE(IsShown("Day1/Claimed"));
  Tap("DailySignIn/Frame/Close");
  Relaunch();
  EXPECT_EQ(Coins(), 300);
  EXPECT_FALSE(IsShown("SignIn/Open/RedDot"));

  for (int day = 2; day <= 6; ++day) {
    SCOPED_TRACE(day);
    // The rows' IDs follow the days, so day 2 is the first ID plus 1.
    const List<int>& reward = DICT_SIGNIN::Para()[GameConsts::Sginin_FirstID + day - 1].REWARD_ITEMS;
    const double before = PlayerBag().Count(reward[0]);
    NextDay();
    Tap("SignInEntry/SignIn");
    EXPECT_TRUE(IsShown(fmt::format("Day{}/Today", day)));
    EXPECT_EQ(TextAt(fmt::format("Day{}/Count", day)), std::to_string(reward[1]));
    // Closing claims as well.
    Tap("DailySignIn/Frame/Close");
    Tap("Collect");
    EXPECT_EQ(PlayerBag().Count(reward[0]), before + reward[1]);
  }

  NextDay();
  Tap("SignInEntry/SignIn");
  EXPECT_TRUE(IsShown("Day7/Skin"));
  // A skin cannot be doubled, so only the plain claim is offered.
  EXPECT_FALSE(IsShown("Double"));
  Tap("Actions/Claim");
  EXPECT_EQ(PlayerSkins().CurrentUseItem(), kWeekSkin);

  // The week starts over under the open panel.
  NextDay();
  // The panel stays open across the change of day and has to redraw itself. The skin is owned by
  // now, so the seventh day offers 1000 of an item in its place.
  EXPECT_FALSE(IsShown("Claimed"));
  EXPECT_FALSE(IsShown("Day7/Skin"));
  EXPECT_EQ(TextAt("Day7/Count"), "1000");
  const double before = Coins();
  // The eighth day pays the first day's 100 again, and once despite the double tap.
  DoubleTap("Actions/Claim");
  Relaunch();
  EXPECT_EQ(Coins(), before + 100);
  EXPECT_TRUE(PlayerSkins().IsBuyItem(kWeekSkin));
}

TEST_F(DailyRewardsTest, AFirstDayWithoutItsRowIsPassedOverForTheSecondDaysGift) {
  const TemporaryFolder tables;
  m_options.app.tablesFolder = tables.Path();
  WriteTableWithout<SIGNIN_DATA>(tables.Path(), GameConsts::Sginin_FirstID);
  Launch(2);
  const List<int>& second = DICT_SIGNIN::Para()[GameConsts::Sginin_FirstID + 1].REWARD_ITEMS;
  const double before = PlayerBag().Count(second[0]);
  Tap("SignInEntry/SignIn");
  EXPECT_TRUE(IsShown("Day2/Today"));
  EXPECT_FALSE(IsShown("Day1/Today"));
  Tap("Double");
  WatchVideo();
  Tap("Collect");
  EXPECT_EQ(PlayerBag().Count(second[0]), before + 2 * second[1]);
  // Each() also accepts an empty list, so the list must be shown to hold something as well.
  EXPECT_THAT(TakeErrors(), testing::AllOf(testing::Not(testing::IsEmpty()),
                                           testing::Each(testing::HasSubstr("The table SIGNIN has no row 8040101"))));

  std::filesystem::remove(tables.Path() / SIGNIN_DATA::kTable);
  Relaunch();
  NextDay();
  Tap("SignInEntry/SignIn");
  // The day that was passed over counts as used. With its row back, the week goes on at the third
  // day and does not return to the first.
  EXPECT_TRUE(IsShown("Day3/Today"));
  EXPECT_TRUE(IsShown("Day1/Count"));
}

/// A day whose gift lacks its item's row is neither claimed nor asks for its video, and pays once the row is back.
TEST_F(DailyRewardsTest, ADayWhoseGiftLacksItsRowWaitsForIt) {
  const TemporaryFolder tables;
  m_options.app.tablesFolder = tables.Path();
  LaunchAndClaimTheFirstDay();
  // The second day's gift is this item, and its own row in the sign-in table stays whole.
  WriteTableWithout<ITEMS_DATA>(tables.Path(), GameConsts::PropMagnetItemID);
  Relaunch();
  // The day comes without its dot.
  Game().MoveClock(kDay);
  Wait(2);
  Tap("SignInEntry/SignIn");
  EXPECT_TRUE(IsShown("Day2/Today"));
  EXPECT_FALSE(IsShown("Actions/Claim") || IsShown("Double") || IsShown("SignIn/Open/RedDot"));
  // Closing the panel normally claims the day, so this is the second way by which the gift could
  // slip out.
  Tap("DailySignIn/Frame/Close");
  EXPECT_FALSE(IsShown("Collect"));
  EXPECT_FALSE(GameSaver::Record().sign->SignToday());
  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("The table ITEMS has no row 2020103")));

  RestoreTable<ITEMS_DATA>(tables.Path());
  Relaunch();
  const double magnets = PlayerBag().Count(GameConsts::PropMagnetItemID);
  // The clock has not moved since, so this is still the second day, left open.
  Tap("SignInEntry/SignIn");
  Tap("Actions/Claim");
  Tap("Collect");
  EXPECT_EQ(PlayerBag().Count(GameConsts::PropMagnetItemID), magnets + 3);
}

/// The week's skin, when one of its parts has lost its row, is neither given nor put on: the day waits, the worn skin
/// stays, and once the row is back the day gives the skin and puts it on.
TEST_F(DailyRewardsTest, AWeekSkinWithoutAPartsRowWaitsForIt) {
  constexpr int kWeekSkin = 4020701;
  const TemporaryFolder tables;
  m_options.app.tablesFolder = tables.Path();
  LaunchAndClaimTheFirstDay();
  // Closing the panel claims each of these days, which brings the week up to its skin.
  for (int day = 2; day <= 6; ++day) {
    NextDay();
    Tap("SignInEntry/SignIn");
    Tap("DailySignIn/Frame/Close");
    Tap("Collect");
  }
  // Cuts a row the skin needs for one of its parts. The sign-in row and the skin's own row remain.
  WriteTableWithout<SNAKEBODY_DATA>(tables.Path(), 4040201);
  Relaunch();
  const int worn = PlayerSkins().CurrentUseItem();
  Game().MoveClock(kDay);
  Wait(2);
  Tap("SignInEntry/SignIn");
  EXPECT_TRUE(IsShown("Day7/Today"));
  EXPECT_FALSE(IsShown("Actions/Claim") || IsShown("SignIn/Open/RedDot") || IsShown("Day7/Skin"));
  Tap("DailySignIn/Frame/Close");
  // A skin that cannot be given must not be put on either, so the worn one stays.
  EXPECT_EQ(PlayerSkins().CurrentUseItem(), worn);
  EXPECT_FALSE(PlayerSkins().IsBuyItem(kWeekSkin));
  EXPECT_FALSE(GameSaver::Record().sign->SignToday());
  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("The table SNAKEBODY has no row 4040201")));

  RestoreTable<SNAKEBODY_DATA>(tables.Path());
  Relaunch();
  Tap("SignInEntry/SignIn");
  Tap("Actions/Claim");
  EXPECT_EQ(PlayerSkins().CurrentUseItem(), kWeekSkin);
}

TEST_F(DailyRewardsTest, TheChestGivesItsBoxesInTurnAndThenStaysAwayUntilTomorrow) {
  Launch(3);
  for (const ONLINEREWARD_DATA& box : DICT_ONLINEREWARD::Para()) {
    SCOPED_TRACE(box.ID);
    const double before = PlayerBag().Count(box.REWARD_ITEMS[0]);
    Tap("ChestEntry/Chest");
    EXPECT_FALSE(IsShown("RewardPopUp"));
    // The label counts down in minutes and seconds. A box of 300 seconds must begin with 04:5,
    // which holds from 04:59 to 04:50 and leaves the test some seconds.
    EXPECT_THAT(TextAt("Chest/Open/Label"), testing::StartsWith(fmt::format("{:02}:5", box.CD / 60 - 1)));

    // Cuts the remaining wait to half a second, so the box becomes ready by the game's own
    // countdown.
    GameSaver::Record().onlineReward->remainder = 0.5F;
    WaitUntilShown("Chest/Open/RedDot");
    EXPECT_EQ(TextAt("Chest/Open/Label"), "Collect");
    // The second tap must not take the next box, whose countdown has only begun.
    DoubleTap("ChestEntry/Chest");
    Tap("Collect");
    EXPECT_EQ(PlayerBag().Count(box.REWARD_ITEMS[0]), before + box.REWARD_ITEMS[1]);
  }
  EXPECT_FALSE(IsShown("ChestEntry/Chest"));
  const double coins = Coins();
  Relaunch();
  EXPECT_EQ(Coins(), coins);
  EXPECT_FALSE(IsShown("ChestEntry/Chest"));
  Game().MoveClock(kDay);
  WaitUntilShown("ChestEntry/Chest");
}

TEST_F(DailyRewardsTest, TheNewcomerPackIsSoldOnce) {
  constexpr int kTiger = 4020711;
  Launch();
  Tap("NewcomerEntry/Newcomer");
  EXPECT_EQ(TextAt("Offer/Skin/Name"), "Tiger");
  EXPECT_EQ(TextAt("Goods/Buy"), "$1.99");
  // Three days less the moment since the launch, with hours and minutes after the days.
  EXPECT_EQ(TextAt("TimeLeft/Count"), "2 day 23:59");
  Tap("Goods/Buy");
  Tap("Checkout/Frame/Actions/Cancel");
  EXPECT_EQ(Coins(), 100);

  // Two quick taps must lead to one checkout: a single confirmation leaves none open.
  DoubleTap("Goods/Buy");
  Tap("Checkout/Frame/Actions/Confirm");
  Tap("Collect");
  EXPECT_FALSE(IsShown("Checkout"));
  EXPECT_FALSE(IsShown("Goods/Buy"));
  Tap("NewcomerPack/Frame/Close");
  Relaunch();
  // The pack's 2000 coins on top of the first 100.
  EXPECT_EQ(Coins(), 2100);
  EXPECT_EQ(PlayerSkins().CurrentUseItem(), kTiger);
  EXPECT_FALSE(IsShown("NewcomerEntry/Newcomer"));
}

TEST_F(DailyRewardsTest, TheNewcomerOfferEndsAfterThreeDays) {
  Launch();
  // After 2.9 days the offer still stands. The next 0.2 bring it to 3.1, past its end.
  Relaunch(2.9 * kDay);
  EXPECT_TRUE(IsShown("NewcomerEntry/Newcomer"));
  // The way home finds the time run out before the countdown's next tick does.
  Game().MoveClock(0.2 * kDay);
  Raise(EEventType::Game_BackHome);
  EXPECT_FALSE(IsShown("NewcomerEntry/Newcomer"));
}

TEST_F(DailyRewardsTest, AnotherPackEndsTheNewcomerOffer) {
  constexpr int kBundle = 70201;
  Launch();
  // Asks the store directly, without the shop page, so the offer has to react to the purchase
  // itself.
  Store::Request(kBundle);
  Wait(0.5);
  Tap("Checkout/Frame/Actions/Confirm");
  EXPECT_FALSE(IsShown("NewcomerEntry/Newcomer"));
}

TEST(NewcomerTexts, SpellTheWorthAndTheTimeLeft) {
  // The expected worth equals the price divided by 0.3, rounded to cents: 2.99 gives 9.97. Below
  // one dollar there is no leading zero, and a price without a number gives the fixed $3.30.
  for (const auto& [price, worth] :
       {std::pair{"$2.99", "$9.97"}, {"$0.15", "$.50"}, {"free", "$3.30"}, {"", "$3.30"}}) {
    EXPECT_EQ(UINewcomerPackage::OriginalPriceText(price), worth);
  }
  // Part of a second is dropped and not rounded up.
  EXPECT_EQ(UINewcomerPackage::TimeLeftText(59.9F), "59 s");
  // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second. The seconds are left out, and hours
  // and minutes are not padded with zeros.
  EXPECT_EQ(UINewcomerPackage::TimeLeftText(90061), "1 day 1:1");
}

}  // namespace
