/*
 * Drives the closet, where skins are bought, rented by video or paid for in the store, and floors
 * are unlocked by videos. Choices are made on the screen and then checked in the match scene,
 * which is loaded behind the hub as well, and again after relaunches. Rentals depend on the clock,
 * so their tests differ mainly in what notices the end first: a relaunch, the hub's refresh or the
 * tap that puts the skin on.
 */
#include "arena/match/snake_manager.h"
#include "arena/player/snake_player.h"
#include "arena/world/background.h"
#include "engine/app/screen.h"
#include "engine/scene/scenes.h"
#include "framework/events/events.h"
#include "journeys/shopping_test.h"
#include "state/obj_player.h"
#include "state/progress/obj_achievement.h"
#include "state/shop/obj_shop_snake_skin.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

constexpr int kDotty = 4020202;
constexpr int kBumble = 4020211;
constexpr int kNeon = 4020221;

class ClosetTest : public ShoppingTest {
 protected:
  void EnterCloset() { Tap("ClosetEntry/Closet"); }
  void LeaveCloset() { Tap("SnakesSkinShop_Menu/Close"); }
  void Select(int skinId) { ScrollAndTap(fmt::format("Skin{}", skinId)); }

  // Reads the names in the order of the list's children, which is the sorted order the player
  // sees.
  static List<std::string> FirstSkins(int count) {
    const SceneObject& list = ActiveObjectAt("SkinsPage/List/Content");
    List<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(list.Child(i).Name());
    return names;
  }
  static int SkinInMatch() { return SnakeManager::Instance()->m_snakePlayer->m_skinID; }
  // The index starts at 0 and the cells at 1, so index 3 is Floor4.
  static int FloorInMatch() { return Scenes::Find<Background>()->currentIndex + 1; }
};

TEST_F(ClosetTest, ASkinBoughtForCoinsIsPaidOnceAndWornInAMatch) {
  LaunchWithCoins(2000);
  const int collected = GameSaver::Record().achievement->Count(AchievementType::GetSkin);
  EnterCloset();
  Select(kDotty);
  // Until then the locked card hides the cell's "Unlocked".
  const auto statusShown = [] {
    // Searches the shown items because both have to hold at once: the status is visible and it has
    // this text.
    return std::ranges::any_of(ListShownItems(), [](const ShownItem& item) {
      return PathEndsWith(item.path, "Skin4020202/Face/Status") && item.text == "Unlocked";
    });
  };
  EXPECT_FALSE(statusShown());
  TakeReports();
  // The second tap lands on "Wear it".
  DoubleTap("Stage/Actions/Buy");
  EXPECT_THAT(TakeReports(),
              IsSupersetOf({"closet_snakeclick coin_4020202", "closet_snakeown skin_4020202 coin_1000"}));
  EXPECT_TRUE(IsShown("Stage/Owned") && IsShown("Actions/Wearing"));
  EXPECT_TRUE(statusShown());
  LeaveCloset();
  StartMatch();
  EXPECT_EQ(SkinInMatch(), kDotty);

  // The game is killed in the middle of a match, so the purchase must already have been saved. Of
  // 2000 coins 1000 are left, which also shows that the double tap paid once.
  Game().KillAndRelaunch();
  Game().WaitUntilReady();
  EXPECT_EQ(Coins(), 1000);
  EXPECT_EQ(PlayerSkins().CurrentUseItem(), kDotty);
  EXPECT_EQ(GameSaver::Record().achievement->Count(AchievementType::GetSkin), collected + 1);
}

TEST_F(ClosetTest, AShortPurseLeadsToTheCoinPacksAndBack) {
  // One coin less than the skin costs.
  LaunchWithCoins(999);
  EnterCloset();
  Select(kDotty);
  Tap("Stage/Actions/Buy");
  EXPECT_EQ(Coins(), 999);
  EXPECT_FALSE(PlayerSkins().IsBuyItem(kDotty));

  // The shop has glided to its last page.
  Tap("Pack70102/Buy");
  Tap("Actions/Confirm");
  Tap("Actions/Collect");
  Tap("ShopPopUp/Close");
  Tap("Stage/Actions/Buy");
  // The pack adds 1300 coins: 999 + 1300 - 1000 = 1299.
  EXPECT_EQ(TextAt("SnakesSkinShop_Menu/Coins/Count"), "1299");
  EXPECT_TRUE(PlayerSkins().IsBuyItem(kDotty));
}

TEST_F(ClosetTest, AVideoRentsASkinUntilItsTimeIsUp) {
  Launch();
  EnterCloset();
  Select(kBumble);
  Tap("Stage/Actions/Video");
  CloseVideoEarly();
  EXPECT_FALSE(IsShown("Actions/Wear"));
  Tap("Stage/Actions/Video");
  WatchVideo();
  EXPECT_FALSE(IsShown("Stage/Actions/Buy") || IsShown("Stage/Actions/Video"));
  Tap("Actions/Wear");

  // Ten minutes later the rental still holds. With the next relaunch half an hour has passed, the
  // rental is over, another skin is on the stage and the card asks for a video again.
  Relaunch(600);
  StartMatch();
  EXPECT_EQ(SkinInMatch(), kBumble);

  Relaunch(1200);
  EnterCloset();
  EXPECT_EQ(TextAt("Stage/Name"), "Sprout");
  Select(kBumble);
  EXPECT_EQ(TextAt("Stage/Actions/Video"), "1");
}

TEST_F(ClosetTest, ARentalThatTheHubFindsEndedIsOffTheSnakeInTheNextMatch) {
  Launch(1, [] {
    PlayerSkins().RentItem(kBumble, 60);
    PlayerSkins().UseItem(kBumble);
  });
  // The snake behind the hub already wears the rented skin, so the match below has to change it
  // and not merely start without it.
  ASSERT_EQ(SkinInMatch(), kBumble);
  Game().MoveClock(60);
  // Lets the hub notice the end before the match starts. By then the rental is already cleared
  // from the record, and the snake must still lose the skin.
  Raise(EEventType::Logic_SkinCountRefresh);
  ASSERT_FALSE(PlayerSkins().IsWatchAdItem(kBumble));

  StartMatch();
  EXPECT_EQ(SkinInMatch(), GameConsts::DefaultSkinID);
}

TEST_F(ClosetTest, ARentalThatRunsOutWhileSelectedCannotBeWorn) {
  Launch(1, [] { PlayerSkins().RentItem(kBumble, 60); });
  EnterCloset();
  Select(kBumble);
  // Nothing refreshes the panel after this jump, so the button to wear the skin is still there.
  // The tap itself has to check the time.
  Game().MoveClock(60);
  Tap("Actions/Wear");
  EXPECT_EQ(PlayerSkins().CurrentUseItem(), GameConsts::DefaultSkinID);
  EXPECT_TRUE(IsShown("Stage/Actions/Video"));
}

TEST_F(ClosetTest, AStoreSkinIsOwnedOnlyOnceConfirmed) {
  Launch();
  EnterCloset();
  Select(kNeon);
  EXPECT_EQ(TextAt("Stage/Actions/Pay"), "$1.99");
  Tap("Stage/Actions/Pay");
  EXPECT_TRUE(IsShown("Checkout/Frame/Body/Pack/Goods/Skin"));
  Tap("Actions/Cancel");
  EXPECT_FALSE(PlayerSkins().IsBuyItem(kNeon));
  Tap("Stage/Actions/Pay");
  Tap("Actions/Confirm");
  EXPECT_TRUE(IsShown("Actions/Wear"));
  EXPECT_NO_THROW(TapPixelOf("Skin4020221")) << "the list follows the skin to its new place";
  EXPECT_THAT(TakeReports(), Contains("closet_snakeown skin_4020221 dollar_$1.99"));

  Relaunch();
  EXPECT_TRUE(PlayerSkins().IsBuyItem(kNeon));
  // Buying in the store gives the skin but does not put it on.
  EXPECT_FALSE(PlayerSkins().IsUseItem(kNeon));
}

TEST_F(ClosetTest, SkinsSortByUseThenUsableThenId) {
  Launch(1, [] {
    PlayerSkins().BuyItem(kDotty, true, false);
    PlayerSkins().RentItem(kBumble, 600);
    // A record may have more than one skin in use.
    PlayerSkins().Item(kBumble).m_isUse = true;
  });
  PlayerSkins().BuyItem(4020701, /*isShop=*/false, /*isUse=*/false);
  EnterCloset();
  // First come the two in use, 4020101 and 4020211, then the two that are owned, 4020202 and
  // 4020701, then the rest. Within each group the lower ID leads, which is why 4020701 stands
  // before 4020201.
  EXPECT_THAT(FirstSkins(6),
              ElementsAre("Skin4020101", "Skin4020211", "Skin4020202", "Skin4020701", "Skin4020201", "Skin4020203"));
}

TEST_F(ClosetTest, VideosUnlockAFloorAcrossARelaunchAndTheLastLaysIt) {
  const auto openFloors = [this] {
    EnterCloset();
    Tap("Tabs/Floors");
  };
  Launch();
  openFloors();
  Tap("Floor4");
  CloseVideoEarly();
  // The video closed early does not count: both are still to be watched.
  EXPECT_EQ(TextAt("Floor4/Side/Videos/Count"), "x2");
  Tap("Floor4");
  WatchVideo();
  // The first full video only lowers the count, and the floor is laid with the last one.
  EXPECT_EQ(FloorInMatch(), 1);

  Relaunch();
  openFloors();
  EXPECT_EQ(TextAt("Floor4/Side/Videos/Count"), "x1");
  Tap("Floor4");
  WatchVideo();
  EXPECT_THAT(TakeReports(), Contains("video_result free_mapskinLava Rock_vedio 1"));
  EXPECT_TRUE(IsShown("Floor4/Side/InUse") && IsShown("Floor1/Side/Choose"));
  LeaveCloset();
  StartMatch();
  EXPECT_EQ(FloorInMatch(), 4);

  Relaunch();
  EXPECT_EQ(FloorInMatch(), 4);
  openFloors();
  // An unlocked floor is laid by the tap itself, with no video.
  Tap("Floor1");
  EXPECT_EQ(FloorInMatch(), 1);
  EXPECT_TRUE(IsShown("Floor1/Side/InUse") && IsShown("Floor4/Side/Choose"));
}

TEST_F(ClosetTest, AnUpgradeVideoIsReportedThroughTheCloset) {
  LaunchWithCoins(0);
  EnterCloset();
  Tap("Tabs/Upgrades");
  Tap("UpgradesPage/Upgrades/Boost4070300/Video");
  WatchVideo();
  EXPECT_THAT(TakeReports(), IsSupersetOf({"closet_upgradeshow", "video_result free_skillmagnet_video 1"}));
}

// The board reaches as far as the screen does, at every shape, rather than keeping the width of a 16:9 screen.
TEST_F(ClosetTest, TheBoardReachesTheRightEdgeOfEveryShapeOfScreen) {
  constexpr float kMostUnitsToTheEdge = 100;
  LaunchWithCoins(0);
  EnterCloset();
  // These are 16:9, 4:3 and a wide 21:9 screen.
  for (const Vec2 pixels : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2520, 1080}}) {
    Screen::SetPixelSize(pixels);
    Wait(0.5);
    float rightmost = 0;
    for (const ShownItem& item : ListShownItems()) {
      // Only the skin cells that can be tapped count, so a background reaching the edge cannot
      // pass for the list.
      if (item.isControl && item.path.find("SkinsPage/List/Content/Skin") != std::string::npos)
        rightmost = std::max(rightmost, item.pixels.max.x);
    }
    // The gap is turned from pixels into layout units, so one limit fits every resolution: at 2
    // pixels per unit a gap of 150 pixels counts as 75.
    EXPECT_LT((pixels.x - rightmost) / Screen::PixelsPerUnit(), kMostUnitsToTheEdge) << pixels.x << "x" << pixels.y;
  }
}

}  // namespace
