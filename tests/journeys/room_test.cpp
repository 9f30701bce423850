#include "engine/app/screen.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/number_text.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/scrollbar.h"
#include "framework/events/events.h"
#include "framework/game_consts.h"
#include "home/room/bag/ui_bag.h"
#include "home/room/navigation/ui_bottom.h"
#include "home/skins/snake_idle.h"
#include "journeys/match_end_test.h"
#include "state/house/obj_house.h"
#include "state/inventory/obj_bag.h"
#include "state/obj_player.h"
#include "state/shop/obj_shop_snake_skin.h"
#include "ui/panel/row_sprites.h"

namespace {

constexpr int kRug = 5010101;
constexpr int kLamp = 5010102;

double Stars() { return PlayerBag().Count(GameConsts::Star); }
void SetStars(double count) { PlayerBag().Item(GameConsts::Star).Add(count - Stars()); }
ObjRoomDecoration& Decoration(int id) { return PlayerHouse().currentRoom->Decoration(id); }

/// The den on the hub's room entry.
class RoomTest : public MatchEndTest {
 protected:
  struct Counter : Tracked {
    int count = 0;
  };

  /// How often `key` is raised from now on.
  const int& CountOf(EEventType key) {
    Counter& counter = *m_counters.emplace_back(std::make_unique<Counter>());
    Listen(key, &counter, [&counter] { ++counter.count; });
    return counter.count;
  }

  void Enter() {
    Tap("RoomEntry/Room");
    ASSERT_TRUE(IsShown("RoomLayer/Strip/Pages/Room/HomePage"));
  }

  /// From the room page to the view in which the decorations can be bought.
  void Decorate() {
    Tap("Room/Decorate");
    ASSERT_TRUE(IsShown("Rug/Choices/Controls"));
  }

  /// The counts in the bag's cells, in their order on the screen.
  static List<std::string> BagCounts() {
    List<std::string> counts;
    for (const ShownItem& item : ListShownItems()) {
      if (item.path.find("/Bag/") != std::string::npos && PathEndsWith(item.path, "Item/Count")) {
        counts.push_back(item.text);
      }
    }
    return counts;
  }

  static bool ShowsNewRug() { return IsShown("Decorations/Rug/Style1") && !IsShown("Decorations/Rug/Worn"); }

  void ExpectInHub() {
    EXPECT_FALSE(IsShown("RoomLayer"));
    EXPECT_TRUE(IsShown("RoomEntry/Room"));
  }

 private:
  std::vector<std::unique_ptr<Counter>> m_counters;
};

TEST_F(RoomTest, ADecorationBoughtWithStarsIsPaidOnceAndStaysInPlaceAfterARelaunch) {
  Launch(12, [] { SetStars(5); });
  Enter();
  EXPECT_EQ(TextAt("Progress/Bar/Done"), "0/7");
  EXPECT_EQ(TextAt("Decorate/Affordable/Count"), "1");
  EXPECT_TRUE(IsShown("Decorations/Rug/Worn"));
  Decorate();
  EXPECT_EQ(TextAt("Rug/Choices/Controls/Buy/Look/Price/Count"), "1");

  // Taps while the stars are on their way change nothing, whether or not the price still shows.
  const int& purchases = CountOf(EEventType::Logic_RoomDecorationUnlock);
  Button& price = ActiveObjectAt("Rug/Choices/Controls/Buy").Get<Button>();
  const Vec2 pixel = TapPixelOf("Rug/Choices/Controls/Buy");
  Game().Tap("Rug/Choices/Controls/Buy");
  EXPECT_TRUE(IsShown("Rug/Work"));
  Game().TapAt(pixel);
  price.onClick.Emit();
  WaitUntil([] { return Decoration(kRug).IsBought(); });
  Wait(2.5);
  EXPECT_FALSE(IsShown("Rug/Work"));
  EXPECT_TRUE(ActiveObjectAt("Rug/Choices").IsActive()) << "its price and its styles can show again";
  EXPECT_EQ(purchases, 1);
  EXPECT_EQ(Stars(), 4);
  EXPECT_TRUE(ShowsNewRug());
  EXPECT_EQ(Decoration(kRug).currentAnimIndex, 1);
  EXPECT_EQ(Decoration(kLamp).state, RoomDecorationState::Unlockable);
  EXPECT_EQ(TextAt("Counters/Stars"), "4");
  // The view goes on decorating, with the next price and the locks as the purchase left them.
  EXPECT_TRUE(IsShown("Rug/Choices/Controls/Bought"));
  EXPECT_EQ(TextAt("Lamp/Choices/Controls/Buy/Look/Price/Count"), "2");
  EXPECT_TRUE(IsShown("Plant/Choices/Controls/Locked"));
  EXPECT_FALSE(IsShown("Room/Decorate"));
  // A tap on a bought one zooms to it, and the view comes back too.
  Tap("Rug/Choices/Controls/Bought");
  Wait(1.5);
  EXPECT_TRUE(IsShown("Lamp/Choices/Controls/Buy"));
  Tap("WayBack/Done");
  EXPECT_EQ(TextAt("Progress/Bar/Done"), "1/7");

  Relaunch();
  Enter();
  EXPECT_TRUE(ShowsNewRug());
  Decorate();
  EXPECT_TRUE(IsShown("Rug/Choices/Controls/Bought"));
  EXPECT_EQ(TextAt("Lamp/Choices/Controls/Buy/Look/Price/Count"), "2");
  EXPECT_EQ(Stars(), 4);
}

TEST_F(RoomTest, AViewLeftWhileTheStarsFlyStaysLeft) {
  Launch(12, [] { SetStars(5); });
  Enter();
  Decorate();
  Game().Tap("Rug/Choices/Controls/Buy");
  Tap("WayBack/Done");
  WaitUntil([] { return Decoration(kRug).IsBought(); });
  Wait(2.5);
  EXPECT_FALSE(IsShown("Rug/Choices/Controls"));
  EXPECT_TRUE(IsShown("Room/Decorate"));
}

TEST_F(RoomTest, ADecorationOutOfReachSaysWhy) {
  Launch(12, [] { SetStars(0); });
  Enter();
  Decorate();
  Tap("Lamp/Choices/Controls/Locked");
  EXPECT_EQ(TextAt("LockedTip/Plate/Text"), "Continue decorating the room to unlock the lamp");
  Wait(2);
  EXPECT_FALSE(IsShown("LockedTip"));

  Tap("Rug/Choices/Controls/Buy");
  ASSERT_TRUE(IsShown("MoreStars"));
  // It names where stars come from, on no card that looks as if it could be tapped.
  for (const char* source : {"Awards", "Sign-in", "Chests", "Shop"}) {
    EXPECT_EQ(ActiveObjectAt(fmt::format("MoreStars/Frame/Body/Sources/{}", source)).Find<Image>(), nullptr) << source;
  }
  Tap("MoreStars/Frame/Actions/Okay");
  EXPECT_FALSE(IsShown("MoreStars"));
  EXPECT_FALSE(Decoration(kRug).IsBought());

  // So does the star counter.
  Tap("Counters/Stars");
  EXPECT_TRUE(IsShown("MoreStars"));
}

// The hub's room entry tells of a decoration that the stars can buy, though they come while the room is away.
TEST_F(RoomTest, TheEntrysDotShowsStarsEarnedInAMatchUntilTheyAreSpent) {
  constexpr const char* kDot = "RoomEntry/Room/RedDot";
  Launch(12, [] { SetStars(0); });
  EXPECT_FALSE(IsShown(kDot));
  Play("Endless");
  SetStars(1);
  CrashIntoResult();
  Tap("Actions/Home");
  WaitUntilShown("Pages/Home");
  EXPECT_TRUE(IsShown(kDot));
  Relaunch();
  EXPECT_TRUE(IsShown(kDot));

  Enter();
  Decorate();
  Tap("Rug/Choices/Controls/Buy");
  WaitUntil([] { return Decoration(kRug).IsBought(); });
  Wait(2.5);
  Tap("WayBack/Done");
  Tap("RoomLayer/Close");
  ExpectInHub();
  EXPECT_EQ(Stars(), 0);
  EXPECT_FALSE(IsShown(kDot));
}

class RoomWayOutTest : public RoomTest, public testing::WithParamInterface<std::vector<const char*>> {};

// Each view of the room, reached by its taps, has the way back to the hub.
TEST_P(RoomWayOutTest, EveryViewLeadsBackToTheHub) {
  Launch(12);
  Enter();
  for (const char* step : GetParam()) Tap(step);
  Wait(1);
  Tap("RoomLayer/Close");
  ExpectInHub();

  // And the room opens on its own page again.
  Enter();
  EXPECT_TRUE(IsShown("Room/Decorate"));
  EXPECT_FALSE(IsShown("MenuPage"));
  EXPECT_FALSE(IsShown("Rug/Choices/Controls"));
}

TEST_F(RoomTest, LeavingWhileThePageSlidesAwayStillComesBackToTheRoomPage) {
  Launch(12);
  Enter();
  Game().Tap("Bottom/Menu");
  Game().Tap("RoomLayer/Close");
  Wait(1);
  ExpectInHub();
  Enter();
  EXPECT_TRUE(IsShown("Room/Decorate"));
  EXPECT_FALSE(IsShown("MenuPage"));
}

INSTANTIATE_TEST_SUITE_P(Views, RoomWayOutTest,
                         testing::Values(std::vector<const char*>{}, std::vector<const char*>{"Bottom/Menu"},
                                         std::vector<const char*>{"Room/Decorate"},
                                         std::vector<const char*>{"Bottom/Menu", "Tiles/Decorations"},
                                         std::vector<const char*>{"Tabs/CoinsTab"}));

// The snake at home on the rug is the one the player wears, though the skin is put on in the hub or the closet.
TEST_F(RoomTest, TheResidentWearsTheSkinPutOnElsewhere) {
  constexpr int kOwned = 4020201;
  const auto resident = [] { return ActiveObjectAt("Resident/Snake/Body").Get<SnakeIdle>().m_head->GetSprite(); };
  Launch(12);
  Enter();
  EXPECT_EQ(resident(), SkinHeadSprite(GameConsts::DefaultSkinID));
  Tap("RoomLayer/Close");

  PlayerSkins().BuyItem(kOwned, true, false);
  Tap("NextSkin");
  Enter();
  EXPECT_EQ(resident(), SkinHeadSprite(kOwned));
  Tap("RoomLayer/Close");

  Tap("ClosetEntry/Closet");
  Tap("Skin" + std::to_string(GameConsts::DefaultSkinID));
  Tap("Actions/Wear");
  Tap("SnakesSkinShop_Menu/Close");
  Enter();
  EXPECT_EQ(resident(), SkinHeadSprite(GameConsts::DefaultSkinID));
}

TEST_F(RoomTest, TheMenuLeadsToTheDecorationsTheBagAndBack) {
  Launch(12);
  Enter();
  Tap("Bottom/Menu");
  Wait(1);
  Tap("GamePlaying/OpenBag");
  ASSERT_TRUE(IsShown("Bag"));
  List<std::string> counts;
  for (const int item : {GameConsts::Coin, GameConsts::Star, GameConsts::HeartID, GameConsts::ActivityCoinItemID,
                         GameConsts::RespawnCardID, GameConsts::PropVisibilityItemID, GameConsts::PropMobilityItemID,
                         GameConsts::PropMagnetItemID}) {
    counts.push_back(ToText(PlayerBag().Count(item)));
  }
  EXPECT_EQ(BagCounts(), counts);
  Tap("Bag/Frame/Close");
  Tap("Tiles/ToShop");
  ASSERT_TRUE(IsShown("ShopPopUp"));
  Tap("ShopPopUp/Close");
  EXPECT_TRUE(IsShown("MenuPage"));

  Tap("Tiles/Decorations");
  Wait(1);
  EXPECT_TRUE(IsShown("Rug/Choices/Controls/Buy"));
  Tap("WayBack/Done");
  Wait(1);
  EXPECT_TRUE(IsShown("Room/Decorate"));
  EXPECT_FALSE(IsShown("Rug/Choices/Controls"));
  // The bars that slid away on the way to the menu are back.
  EXPECT_EQ(TextAt("HomePage/Top/Heading/Ribbon/Title"), "Cosy Den");
  Tap("Bottom/Menu");
  Wait(1);
  EXPECT_TRUE(IsShown("MenuPage"));
}

TEST_F(RoomTest, AnEmptyBagShowsNoCells) {
  Launch(12);
  Scenes::Find<UIBag>()->items.clear();
  Raise(EEventType::Logic_Show_UIBag);
  Wait(0.5);
  EXPECT_TRUE(IsShown("Bag"));
  EXPECT_THAT(BagCounts(), testing::IsEmpty());
}

// While decorating, the pages don't swipe; a finger that lands as they slide must not stop them between two.
TEST_F(RoomTest, AFingerThatLandsAsThePagesSlideWhileDecoratingLetsThemSettle) {
  Launch(12);
  Enter();
  Decorate();
  Game().Tap("Counters/Coins");
  Game().Drag({274, 513}, {854, 71}, 1.6);
  Wait(3);
  const UIBottom& bar = *Scenes::Find<UIBottom>();
  EXPECT_EQ(bar.CurrentIndex(), 0);
  EXPECT_EQ(bar.m_white->Value(), 0);
}

// The coins lie on a list that scrolls up and down, within a strip of pages that swipes from side to side.
TEST_F(RoomTest, ADragUpTheCoinsPageKeepsToThePageWhateverTheSwipeBefore) {
  Launch(12);
  Enter();
  const auto page = [] { return Scenes::Find<UIBottom>()->CurrentIndex(); };
  Tap("Counters/Coins");
  EXPECT_EQ(page(), 0);
  Game().Drag({1000, 250}, {300, 250}, 0.3);
  Wait(1);
  EXPECT_EQ(page(), 1);
  Tap("Tabs/CoinsTab");
  Game().Drag({640, 500}, {640, 200}, 0.3);
  Wait(1);
  EXPECT_EQ(page(), 0);
  EXPECT_TRUE(IsShown("CoinsTab/Open"));
}

// The bar lays itself out again whenever the window changes width.
TEST_F(RoomTest, ATabClicksOnceAfterTheWindowHasChangedShape) {
  const auto clicks = [] {
    return std::ranges::count_if(Scenes::FindAll<AudioSource>(), [](const AudioSource* source) {
      return source->IsPlaying() && source->Clip() && source->Clip()->Name() == "sound_button1";
    });
  };
  Launch(12);
  Enter();
  for (const Vec2 pixels : {Vec2{2520, 1080}, Vec2{1440, 1080}}) {
    Screen::SetPixelSize(pixels);
    Wait(1);
  }
  Game().Tap("Tabs/CoinsTab");
  EXPECT_EQ(clicks(), 1);
  Wait(1);
  EXPECT_EQ(Scenes::Find<UIBottom>()->CurrentIndex(), 0);
}

// A heart grows back every half hour, also while the game is closed.
TEST_F(RoomTest, TheHeartsCountCatchesUpOnTheTimeAway) {
  Launch(12, [] {
    PlayerBag().Item(GameConsts::HeartID).Reduce(PlayerBag().Count(GameConsts::HeartID) - 2);
    PlayerBag().nextRecordedTime = DateTime::Now().AddSeconds(-40 * 60);
  });
  Enter();
  Tap("Bottom/Menu");
  EXPECT_EQ(PlayerBag().Count(GameConsts::HeartID), 4);
  EXPECT_EQ(TextAt("Hearts/Icon/Number"), "4");
  // 40 minutes ago, and then 10 minutes ago, a heart came; the next comes in 20 minutes.
  EXPECT_THAT(TextAt("Hearts/Count"), testing::StartsWith("19:"));
  Game().MoveClock(20 * 60);
  Wait(0.5);
  EXPECT_EQ(TextAt("Hearts/Count"), "MAX");
  EXPECT_EQ(PlayerBag().Count(GameConsts::HeartID), 5);
}

TEST_F(RoomTest, TheMenuHasAGiftOfFreeEnergyEachMorning) {
  Launch(12);
  Enter();
  Tap("Bottom/Menu");
  EXPECT_FALSE(IsShown("EnergyGift"));

  Relaunch(24 * 3600);
  Enter();
  Tap("Bottom/Menu");
  ASSERT_TRUE(IsShown("EnergyGift"));
  Tap("EnergyGift/Frame/Actions/Claim");
  EXPECT_FALSE(IsShown("EnergyGift"));
  Wait(0.5);
  EXPECT_EQ(TextAt("Hearts/FreeTime"), "14m59s");
  Tap("WayBack/Done");
  Tap("Bottom/Menu");
  EXPECT_FALSE(IsShown("EnergyGift"));
}

}  // namespace
