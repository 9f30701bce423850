// The room's panels and widgets that no button of the game opens, worked by their events.

#include "data/item_tables.h"
#include "engine/core/number_text.h"
#include "engine/scene/scenes.h"
#include "engine/tween/animator.h"
#include "engine/ui/scroll_view.h"
#include "framework/events/events.h"
#include "framework/game_consts.h"
#include "home/room/bag/ui_ad_reward.h"
#include "home/room/level/level_state_panels.h"
#include "home/room/resources/resource_counters.h"
#include "scenes/effects/currency_burst.h"
#include "scenes/game_ui.h"
#include "scenes/theme/theme.h"
#include "state/house/obj_house.h"
#include "state/inventory/obj_bag.h"
#include "state/obj_player.h"
#include "state/profile/obj_tile.h"
#include "support/game_test.h"
#include "ui/unplaced/ui_flying_objects.h"

namespace {

constexpr int kRug = 5010101;

// Returns a reference into the player's live data, so the assignments in LaunchInRoom change the
// state the room is built from.
ObjRoomDecoration& Decoration(int id) { return PlayerHouse().currentRoom->Decoration(id); }
double Count(int item) { return PlayerBag().Count(item); }

class RoomPanelsTest : public GameTest {
 protected:
  // Doubles as the owner handed to Listen, so each count has a listener of its own.
  struct Counter : Tracked {
    int count = 0;
  };

  /// With the rug bought.
  void LaunchInRoom() {
    // The rug is set up in the callback given to Launch, before the room is entered, with style 1
    // in place. The tests rely on this: Style1 is the style they expect to see first.
    Launch(12, [] {
      Decoration(kRug).state = RoomDecorationState::Unlock;
      Decoration(kRug).currentAnimIndex = 1;
    });
    Tap("RoomEntry/Room");
  }

  /// Adds what `build` makes to the interface.
  void AddToInterface(void (*build)(GameUI&)) {
    // `build` is a plain function pointer, so the lambdas passed here cannot capture anything.
    Scenes::FindLoaded("GameUI")->AddChild("Spare", [build](SceneObject& scene) {
      GameUI ui(scene);
      build(ui);
    });
    Wait(0.1);
  }

  /// The shown texts within `panel` whose paths end in `ending`, in draw order.
  static List<std::string> TextsIn(std::string_view panel, std::string_view ending) {
    List<std::string> texts;
    for (const ShownItem& item : ListShownItems()) {
      // The slashes around the name make it match a whole path element, at whatever depth the
      // panel lies.
      if (item.path.find(fmt::format("/{}/", panel)) != std::string::npos && PathEndsWith(item.path, ending)) {
        texts.push_back(item.text);
      }
    }
    return texts;
  }

  // Bind the result to a reference: it goes on counting, while a copy would stay at its first
  // value. Events raised before the call are not counted.
  const int& CountOf(EEventType key) {
    Counter& counter = *m_counters.emplace_back(std::make_unique<Counter>());
    Listen(key, &counter, [&counter] { ++counter.count; });
    return counter.count;
  }

 private:
  // Held by pointer so that a counter keeps its address when the vector grows; the listeners and
  // the references handed out by CountOf point into it.
  std::vector<std::unique_ptr<Counter>> m_counters;
};

TEST_F(RoomPanelsTest, TheChestOpensPaysAndTheDecorationsBuildThemselvesAgain) {
  LaunchInRoom();
  const double coins = Count(GameConsts::Coin);
  const double cards = Count(GameConsts::RespawnCardID);
  Raise(EEventType::Logic_Show_UIRewardChest);
  Wait(0.5);
  EXPECT_EQ(TextAt("RoomChest/Prompt"), "Click to open");
  EXPECT_THAT(TextsIn("RoomChest", "Item/Count"), testing::IsEmpty());
  Tap("RoomChest/Open");
  Wait(1);
  EXPECT_EQ(TextAt("RoomChest/Prompt"), "Click to claim");
  // The same amounts that the bag gains below: 1000 coins, shortened to 1K, and 3 respawn cards.
  EXPECT_THAT(TextsIn("RoomChest", "Item/Count"), testing::ElementsAre("x1K", "x3"));

  // Listening starts before the claim, so the event cannot slip by uncounted.
  const int& finished = CountOf(EEventType::Logic_RoomRewardFinished);
  Tap("RoomChest/Claim");
  EXPECT_FALSE(IsShown("RoomChest"));
  EXPECT_EQ(Count(GameConsts::Coin), coins + 1000);
  EXPECT_EQ(Count(GameConsts::RespawnCardID), cards + 3);
  Wait(1.5);
  EXPECT_EQ(finished, 1);
  // The rug, the first decoration, falls into place after 1.2 s.
  Wait(0.2);
  EXPECT_FALSE(IsShown("Decorations/Rug/Style1"));
  Wait(2);
  // Style1 is the index that LaunchInRoom stored. The worn look has to give way to it, or both
  // would be drawn.
  EXPECT_TRUE(IsShown("Decorations/Rug/Style1"));
  EXPECT_FALSE(IsShown("Decorations/Rug/Worn"));
}

TEST_F(RoomPanelsTest, TheMapShowsEachRoomsProgressAndClosesOnAChoice) {
  LaunchInRoom();
  Raise(EEventType::Logic_Show_UIRoomMap);
  Wait(0.5);
  EXPECT_EQ(TextAt("RoomMap/Frame/Body/Rooms/Content/Room/Area"), "Area 1");
  EXPECT_EQ(TextAt("Room/Name"), "Cosy Den");
  // The rug is one task done and the chest preview counts six more, so 1 of 7 is 14.28%, shown as
  // 14%.
  EXPECT_EQ(TextAt("Room/Bar/Percent"), "14%");
  // The player is already in this room, so its entry offers Stay in place of Visit.
  EXPECT_FALSE(IsShown("Room/Visit"));
  EXPECT_TRUE(IsShown("Picture/InProgress") && !IsShown("Picture/Completed"));
  Tap("Room/Stay");
  EXPECT_FALSE(IsShown("RoomMap"));

  // Counted from here on, so the close by Stay above is left out and the one call belongs to the
  // frame's close button.
  const int& tipsHidden = CountOf(EEventType::Logic_Hide_UIRewardTips);
  Raise(EEventType::Logic_Show_UIRoomMap);
  Wait(0.5);
  Tap("RoomMap/Frame/Close");
  EXPECT_FALSE(IsShown("RoomMap"));
  EXPECT_EQ(tipsHidden, 1);
}

TEST_F(RoomPanelsTest, TheChestPreviewListsTheRewardsAndWhatIsStillToDo) {
  LaunchInRoom();
  Raise(EEventType::Logic_Show_UIRewardTips);
  Wait(0.5);
  EXPECT_EQ(TextAt("ChestPreview/Frame/Body/Text"), "Complete area 6 more tasks for the rewards!");
  EXPECT_THAT(TextsIn("ChestPreview", "Item/Count"), testing::ElementsAre("x1K", "x3"));
  // A plus between each two rewards.
  EXPECT_THAT(TextsIn("ChestPreview", "Reward/Plus"), testing::ElementsAre("+"));
  // The stars are read from the bag, so the test holds whatever number the player starts with; the
  // 20 needed is fixed.
  EXPECT_EQ(TextAt("ChestPreview/Frame/Body/Stars/Count"), fmt::format("{}/20", Count(GameConsts::Star)));
  EXPECT_FALSE(IsShown("Stars/Reached"));
  Raise(EEventType::Logic_Hide_UIRewardTips);
  Wait(0.5);
  EXPECT_FALSE(IsShown("ChestPreview"));
}

TEST_F(RoomPanelsTest, ACounterPulsesBetweenItsStartAndItsStop) {
  LaunchInRoom();
  const SceneObject& star = ActiveObjectAt("Counters/Stars/Icon");
  // At rest the animator is switched off, not just idle, and the two events switch it on and off.
  EXPECT_FALSE(star.Get<Animator>().IsEnabled());
  Raise(EEventType::Logic_Show_StarPosScale);
  Wait(0.2);
  EXPECT_TRUE(star.Get<Animator>().IsEnabled());
  EXPECT_NE(star.LocalScale(), Vec2(1));
  // The star's event must not set the neighbouring counter pulsing.
  EXPECT_FALSE(ActiveObjectAt("Counters/Coins/Icon").Get<Animator>().IsEnabled());
  Raise(EEventType::Logic_Show_StarPosScaleClose);
  // Checked without a wait: the stop takes effect at once and puts the scale back to 1, so a pulse
  // cut short does not leave the icon at an odd size.
  EXPECT_FALSE(star.Get<Animator>().IsEnabled());
  EXPECT_EQ(star.LocalScale(), Vec2(1));
}

TEST_F(RoomPanelsTest, ATapOnTheLockedTipGoesThroughToTheRoom) {
  LaunchInRoom();
  const int& through = CountOf(EEventType::Logic_Hide_EmptyMask);
  Raise(EEventType::Logic_Show_UIGameTips, std::string("the lamp"));
  Wait(0.3);
  const List<ShownItem> items = ListShownItems();
  const auto tip = std::ranges::find_if(
      items, [](const ShownItem& item) { return PathEndsWith(item.path, "LockedTip/Plate/Text"); });
  ASSERT_TRUE(tip != items.end());
  // The tap goes to a point on the screen instead of a named object, because the question is
  // whether the plate lets it pass to what lies beneath.
  Game().TapAt(tip->pixels.Center());
  EXPECT_EQ(through, 1);
}

TEST_F(RoomPanelsTest, TheFreeCoinsOfferNeedsTheSixteenthChapterAndAShortfall) {
  LaunchInRoom();
  Raise(EEventType::Logic_Show_UIGameTile);
  Wait(0.3);
  EXPECT_FALSE(IsShown("FreeCoinsEntry"));

  // Fifteen on from the first chapter makes the sixteenth. The entry is asked for again
  // afterwards, as the earlier request came too soon to show it.
  GameSaver::Record().tile->m_currentChapter += 15;
  Raise(EEventType::Logic_Show_UIGameTile);
  // The shortfall is sent before the offer is opened. It does not set the prize: the video pays 30
  // coins, not 500.
  Raise(EEventType::Logic_GameFreeGemsRefreshData, 500.F);
  Raise(EEventType::Logic_Show_UIGameFreeGems);
  Wait(0.5);
  EXPECT_EQ(TextAt("FreeCoinsEntry"), "0/3");
  const double coins = Count(GameConsts::Coin);
  Tap("FreeCoins/Frame/Actions/Video");
  WatchVideo();
  EXPECT_EQ(Count(GameConsts::Coin), coins + 30);
  EXPECT_FALSE(IsShown("FreeCoins"));
  EXPECT_EQ(TextAt("FreeCoinsEntry"), "1/3");
}

TEST_F(RoomPanelsTest, TheCurrencyBurstFliesItsIconsAndThenRemovesItself) {
  LaunchInRoom();
  // Static because the lambda below has to convert to a plain function pointer and so cannot
  // capture a local handle.
  static Handle<UIFlyingObjects> burst;
  AddToInterface([](GameUI& ui) { burst = AddCurrencyBurst(ui.popups); });
  // The number of icons depends on the type and the flag together: free energy flies ten as a
  // currency and none otherwise, coins fly ten even without the flag, and the scroll flies none
  // even with it.
  const struct {
    FlyingType type;
    bool isCurrency;
    int icons;
  } kBursts[] = {{FlyingType::Coin, false, 10},
                 {FlyingType::Scroll, true, 0},
                 {FlyingType::FreeEnergy, false, 0},
                 {FlyingType::FreeEnergy, true, 10}};
  for (const auto& [type, isCurrency, icons] : kBursts) {
    // Read anew for each case, since icons of the bursts before may still be children of the same
    // object.
    const int before = burst->Object().ChildCount();
    burst->Play({0, 0}, {600, 400}, type, GameConsts::Coin, 0, 10, isCurrency);
    EXPECT_EQ(burst->Object().ChildCount(), before + icons) << static_cast<int>(type);
  }
  EXPECT_GT(burst->m_firstFlyToEnd, 0);
  EXPECT_LE(burst->m_firstFlyToEnd, burst->m_lastFlyToEnd);
  // The time is read from the burst before the wait begins, because the burst no longer exists
  // when it ends. The handle then tests as false, so it can still be asked.
  Wait(burst->m_firstFlyToEnd + 3.1);
  EXPECT_FALSE(burst);
}

TEST_F(RoomPanelsTest, TheHintsTurnOverByThemselvesAndSettleOnAPageAfterADrag) {
  LaunchInRoom();
  Tap("Bottom/Menu");
  const ScrollView& hints = ActiveObjectAt("Hints/List").Get<ScrollView>();
  // Three hints give the positions 0, 0.5 and 1. Each wait of 4.5 s covers one turn, and the turn
  // after the last hint leads back to 0.
  const auto position = [&hints] { return hints.NormalizedPosition(); };
  EXPECT_EQ(position(), 0);
  Wait(4.5);
  EXPECT_NEAR(position(), 0.5, 1e-3);
  Wait(4.5);
  EXPECT_NEAR(position(), 1, 1e-3);
  Wait(4.5);
  EXPECT_NEAR(position(), 0, 1e-3);

  // A drag that stops a little past the middle of two hints goes on to the nearer one.
  const List<ShownItem> items = ListShownItems();
  const auto plate =
      std::ranges::find_if(items, [](const ShownItem& item) { return PathEndsWith(item.path, "Hints/List"); });
  ASSERT_TRUE(plate != items.end());
  const Vec2 middle = plate->pixels.Center();
  // Three hints, each as wide as the list, leave two widths to scroll, so a drag of 0.6 widths
  // reaches 0.6 / 2 = 0.3. The middle of the first two hints is at 0.25, so the list settles on
  // 0.5 and not back on 0.
  Game().Drag(middle, middle - Vec2(plate->pixels.Size().x * 0.6F, 0), 1);
  Wait(1);
  EXPECT_NEAR(position(), 0.5, 1e-3);
}

TEST_F(RoomPanelsTest, TheCoinsPageCanRiseAboveTheRoomAndSettleBack) {
  LaunchInRoom();
  const int& offers = CountOf(EEventType::Logic_Show_UIGameFreeGems);
  Raise(EEventType::Logic_Show_UIShopBoard);
  Wait(0.5);
  EXPECT_TRUE(IsShown("Pages/Coins/Dim"));
  // Closing the board removes the button and the dimming and asks once for the free coins offer.
  // The tabs can be reached afterwards, which the next tap needs.
  Tap("Coins/CloseBoard");
  EXPECT_FALSE(IsShown("Coins/CloseBoard") || IsShown("Pages/Coins/Dim"));
  EXPECT_EQ(offers, 1);
  Tap("Tabs/RoomTab");
  EXPECT_TRUE(IsShown("Room/Decorate"));
}

// Nothing offers a choice of styles yet; these are the events that such a panel would raise.
TEST_F(RoomPanelsTest, ABoughtDecorationPreviewsAndTakesAnotherStyle) {
  LaunchInRoom();
  const int& restored = CountOf(EEventType::Logic_UIRoomRestore);
  // Selecting is a preview: the picture changes to style 0 while the stored index stays at 1.
  Raise(EEventType::Logic_SelectDecoration, kRug, 0);
  EXPECT_TRUE(IsShown("Decorations/Rug/Style0") && !IsShown("Decorations/Rug/Style1"));
  EXPECT_EQ(Decoration(kRug).currentAnimIndex, 1);

  // The style in place is no change.
  Raise(EEventType::Logic_SelectedDecoration, kRug, 1);
  // The event comes at once here, without the rebuilding that a real change goes through.
  EXPECT_EQ(restored, 1);
  EXPECT_EQ(Decoration(kRug).currentAnimIndex, 1);

  // A real change stores the new index within 1.2 s, and the restore event has come by 2.7 s. The
  // count is 2 because it includes the one from the unchanged choice above.
  Raise(EEventType::Logic_SelectedDecoration, kRug, 0);
  Wait(1.2);
  EXPECT_EQ(Decoration(kRug).currentAnimIndex, 0);
  Wait(1.5);
  EXPECT_EQ(restored, 2);
  EXPECT_TRUE(IsShown("Decorations/Rug/Style0") && !IsShown("Decorations/Rug/Style1"));
  EXPECT_FALSE(IsShown("Decorations/Rug/Worn"));

  // Another decoration's choice leaves this one alone.
  Raise(EEventType::Logic_SelectDecoration, kRug + 1, 1);
  EXPECT_TRUE(IsShown("Decorations/Rug/Style0"));
  Raise(EEventType::Logic_ShowUnLockBtn);
  Wait(0.5);
  EXPECT_TRUE(IsShown("Rug/Choices/Controls/Bought"));
}

TEST_F(RoomPanelsTest, TheLevelPreparationShowsItsBoostersAndAnEmptyRewardStack) {
  LaunchInRoom();
  Scenes::Find<UIGamePrepare>()->Show();
  Wait(0.5);
  // The first booster cannot be used, so it shows neither a count nor a price.
  EXPECT_FALSE(IsShown("Booster1/Badge") || IsShown("Booster1/Price"));
  // Taken from the item table, so a changed price there does not break the test. The second
  // booster's row follows directly on the first one's id.
  EXPECT_EQ(TextAt("Booster2/Price/Count"), ToText(DICT_ITEMS::Para()[GameConsts::RevertBoosterID + 1].SELL_PRICE[1]));
  EXPECT_EQ(TextAt("GetReady/Frame/Body/Items/Rewards/Count"), "0");
  // With no rewards the icon is still an active object, merely drawn with an alpha of 0, so its
  // colour is checked and not whether it is there.
  EXPECT_EQ(ActiveObjectAt("Rewards/Icon").Get<Image>().GetColor().a, 0);
}

TEST_F(RoomPanelsTest, TheVideoOfferPaysByItsKind) {
  LaunchInRoom();
  UIADReward& offer = *Scenes::Find<UIADReward>();
  // Both kinds pay in coins, the diamond offer just one of them.
  for (const auto& [type, coins] : {std::pair{ADRewardType::Coin, 100}, std::pair{ADRewardType::Diamond, 1}}) {
    // Read again for each kind, as the first payment is already in the bag by the second pass.
    const double before = Count(GameConsts::Coin);
    // The event is built by hand and passed straight to Show, since the panel takes the kind of
    // offer from its parameter.
    offer.Show(GameEvent<ADRewardType>(EEventType::Logic_Show_UIADReward, type));
    Wait(0.5);
    EXPECT_EQ(IsShown("VideoOffer/Frame/Body/Pile"), type == ADRewardType::Coin);
    Tap("VideoOffer/Frame/Actions/Video");
    // The offer closes on the tap, before the video has run; the coins are counted once the video
    // is over.
    EXPECT_FALSE(IsShown("VideoOffer"));
    WatchVideo();
    EXPECT_EQ(Count(GameConsts::Coin), before + coins);
  }
}

// The hearts' clock goes on beside a counter of free energy, though the two share a timer's id.
TEST_F(RoomPanelsTest, AFreeEnergyCounterLeavesTheHeartsClockRunning) {
  LaunchInRoom();
  Tap("Bottom/Menu");
  // Takes away all hearts but three, whatever the player started with, so one more makes the four
  // expected below.
  PlayerBag().Item(GameConsts::HeartID).Reduce(Count(GameConsts::HeartID) - 3);
  // The next heart is due in 2 s, and the wait of 3 s at the end passes that moment once.
  PlayerBag().nextRecordedTime = DateTime::Now().AddSeconds(2);
  AddToInterface([](GameUI& ui) {
    using namespace theme;
    const IconText pill = theme::Counter(ui.popups, "FreeEnergy", "Icons/item_energy", Sized(kCounterSize));
    // The same component as a hearts counter, but bound to the free heart's id. If its refresh
    // stopped the timer that both share, the hearts would stay at 3.
    auto& counter = pill.root.Add<UIHeart>();
    counter.m_uiItemRoot = pill.root;
    counter.m_itemID = GameConsts::FreeHeartID;
    counter.m_Btn = pill.root.Add<Button>();
    counter.m_midTxt = pill.text;
    counter.m_freeEnergyIcon = Label(pill.root, "Number", "", Outlined(kNormal));
    counter.m_add = AddRect(pill.root, "Add");
    counter.m_norIcon = AddRect(pill.root, "Free");
    counter.m_freeTxt = Label(pill.root, "FreeTime", "", Outlined(kNormal));
  });
  Wait(3);
  EXPECT_EQ(Count(GameConsts::HeartID), 4);
}

}  // namespace
