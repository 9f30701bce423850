/*
 * Measures the controls and texts of the game's screens at three window shapes. Each row of one
 * table is a named function that launches the game, makes its way to a screen and calls
 * ExpectRoomyAndReadable() on arrival, often for several screens in turn, and the test framework
 * turns each row into a test of its own. The measurements add failures without stopping, so one
 * run names all the offending items of a screen with their path and shape. Each check ends by
 * restoring 1280 x 720, from which the row goes on tapping.
 */
#include <algorithm>

#include <fmt/format.h>

#include "data/progress_tables.h"
#include "data/rank_tables.h"
#include "engine/app/screen.h"
#include "framework/events/events.h"
#include "framework/game_consts.h"
#include "journeys/match_end_test.h"
#include "state/ads/obj_level_ad_skin.h"
#include "state/league/obj_ranking_chart.h"
#include "state/profile/obj_tutorial.h"
#include "ui/panel/shop_link.h"

namespace {

// Declared ahead because Screens holds a pointer to a function that takes the fixture, while the
// fixture in turn derives from a template over Screens.
class TouchAreaTest;

/// The body size, whose capitals stand about 30 units high.
constexpr float kBodySize = 44;

/// Counts over icons and captions in small cells, which read only at the body size or above: a part of the path and
/// its end.
constexpr std::pair<std::string_view, std::string_view> kBodySizeTexts[] = {
    {"/StarterChallenge/", "/Item/Count"},
    {"/Checkout/", "/Count"},
    {"/LuckySpinPopup/", "/Slot/Count"},
    {"/Achievements/", "/Task"},
    {"/FloorsPage/", "/Name"},
    {"/SkinsPage/", "/Name"},
    {"/UpgradesPage/", "/Level/Name"},
    {"/UpgradesPage/", "/Level/Number"},
    {"/Boosts/", "/Badge/Count"},
    {"/Team/Board/Table/", ""},
    // Tags.
    {"/Today/", "/Tag/Label"},
    {"/Seat/", "/You/Label"},
    {"/Buy/", "/Discount/Label"},
    {"/Shelf/", "/Best/Label"},
};

// The first part may stand anywhere in the path and the second must end it; the two may share a
// slash, so "/Seat/" and "/You/Label" both match in "Hub/Seat/You/Label". An empty end matches
// whatever lies below the first part, as for the team's table. The first part begins with a slash,
// so it does not match the very first name of a path that starts without one.
bool IsAtBodySize(std::string_view path) {
  return std::ranges::any_of(kBodySizeTexts, [path](const auto& text) {
    return path.find(text.first) != std::string_view::npos && path.ends_with(text.second);
  });
}

/// A way to one screen or a few in turn, each checked on arrival.
struct Screens {
  // Becomes the end of the test's name, so it must be unique in the table and made of letters and
  // digits, without spaces.
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything; what they need
  // they take from the fixture or from constants.
  void (*visit)(TouchAreaTest&);
};

// On every screen a player reaches, a control's touch area is at least 120 units a side, so that a thumb finds it on a
// phone, every text is at least 30 units high and stays within its box, and the counts and captions of small cells keep
// to the body size, on every shape of screen.
class TouchAreaTest : public MatchEndTest, public testing::WithParamInterface<Screens> {
 public:
  // Static and public because the suite is instantiated at namespace scope, before there is any
  // fixture object.
  static List<Screens> EveryScreen();

 protected:
  /// Fails for each control of the screen now up that is too small to touch, at 16:9 and at 21:9, and for each shown
  /// text that is too small to read or leaves its box, at those shapes and at 4:3.
  void ExpectRoomyAndReadable() {
    for (const Vec2 pixels : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2520, 1080}}) {
      Screen::SetPixelSize(pixels);
      // Gives the screen time to lay itself out for the new shape; measuring at once could still
      // see the old places.
      Wait(0.5);
      const std::string shape = fmt::format("{}x{}", pixels.x, pixels.y);
      // Leaves out 4:3, where 1024 / 768 is about 1.33. The comparison must include equality,
      // since 1280 / 720 is exactly the limit of 16 / 9, about 1.78; 2520 / 1080 is about 2.33.
      if (pixels.x / pixels.y >= 16.0F / 9) ExpectRoomyControls(shape);
      // Sizes come in pixels and are divided by the pixels per unit for the message: 50 pixels at
      // 2 pixels a unit read as 25 units.
      for (const ShownItem& item : ListSmallTexts()) {
        ADD_FAILURE() << fmt::format("\"{}\" at {} is {:.0f} units high at {}", item.text, item.path,
                                     *item.size / Screen::PixelsPerUnit(), shape);
      }
      // A second, stricter pass. The list holds the texts below 44 units anywhere on the screen,
      // and only those in the listed cells count as failures, so a 40 unit caption fails in a
      // checkout cell and is let through here elsewhere.
      for (const ShownItem& item : ListSmallTexts(kBodySize)) {
        if (IsAtBodySize(item.path)) {
          ADD_FAILURE() << fmt::format("\"{}\" at {} is set at {:.0f} units at {}", item.text, item.path,
                                       *item.size / Screen::PixelsPerUnit(), shape);
        }
      }
      for (const ShownItem& item : ListShownItems()) {
        if (item.overflows) ADD_FAILURE() << fmt::format("\"{}\" at {} overflows at {}", item.text, item.path, shape);
      }
    }
    // Callers go on tapping after the check, so they get back the shape they started from, with
    // time to settle.
    Screen::SetPixelSize({1280, 720});
    Wait(0.5);
  }

 private:
  static void ExpectRoomyControls(const std::string& shape) {
    for (const ShownItem& item : ListSmallControls()) {
      // Both sides are converted to units, as the limit is set in units and the pixels per unit
      // change with the shape.
      const Vec2 units = item.pixels.Size() / Screen::PixelsPerUnit();
      ADD_FAILURE() << fmt::format("{} at {} is {:.0f} x {:.0f}", item.path, shape, units.x, units.y);
    }
  }
};

// Found by the test framework through the namespace of Screens, so it has to stay beside it.
// Failures then show the row's name in place of the bytes of two pointers.
void PrintTo(const Screens& screens, std::ostream* out) { *out << screens.name; }

// The body is the row's own function. An ASSERT inside such a function leaves that function, which
// here also ends the test.
TEST_P(TouchAreaTest, IsRoomyAndReadable) { GetParam().visit(*this); }

// Names the tests after their rows, so a single screen can be run by a filter such as
// Every/TouchAreaTest.IsRoomyAndReadable/Hub.
INSTANTIATE_TEST_SUITE_P(Every, TouchAreaTest, testing::ValuesIn(TouchAreaTest::EveryScreen()),
                         [](const auto& screens) { return std::string(screens.param.name); });

// What Launch() is given so that the hub's entries are open; the rows that tap an entry such as
// League or Spin need it, since a locked entry would not lead to its screen.
constexpr int kEveryFeatureOpen = 12;

// The lambdas stand inside a member function, which is what lets them call the fixture's protected
// methods. A new screen needs just one more row here, and each row must launch the game itself, as
// nothing carries over from the row before.
List<Screens> TouchAreaTest::EveryScreen() {
  using T = TouchAreaTest;
  return {
      // The hub and what opens from it, and the match.
      {"Hub",
       [](T& t) {
         // Where entries are still locked, and then open.
         t.Launch(2);
         t.ExpectRoomyAndReadable();
         t.Launch(12);
         t.ExpectRoomyAndReadable();
       }},
      {"ModePicker",
       [](T& t) {
         t.Launch(12);
         t.Tap("Home/Play");
         t.ExpectRoomyAndReadable();
       }},
      {"Welcome",
       [](T& t) {
         t.LaunchFirstRun();
         // Makes the record look as if the first game were over, so that the next start greets the
         // player instead of going into the tutorial.
         Record().tutorial->isFirstGame = false;
         t.Relaunch();
         t.WaitUntilShown("Welcome");
         t.ExpectRoomyAndReadable();
       }},
      {"UnlockPopup",
       [](T& t) {
         t.Launch(5);
         t.Play("Endless");
         ObjAchievement& progress = *Record().achievement;
         // Adds the experience that the table sets for the current level, enough to complete it.
         // This happens during the match, and leaving the match then brings up the popup.
         progress.GetExp(DICT_PLAYER_LEVEL::Para()[progress.m_level].EXP);
         Raise(EEventType::Logic_GameMode_Exit);
         t.WaitUntilShown("FeatureUnlock/Content/Continue");
         t.ExpectRoomyAndReadable();
       }},
      {"Profile",
       [](T& t) {
         t.Launch(12);
         t.Tap("Home/Profile");
         t.ExpectRoomyAndReadable();
       }},
      {"Tutorial",
       [](T& t) {
         t.LaunchFirstRun();
         t.WaitUntilShown("Tutorial");
         t.ExpectRoomyAndReadable();
       }},
      {"MatchHud",
       [](T& t) {
         t.Launch(12);
         t.Tap("Home/Play");
         t.Tap("Endless/Play");
         t.ExpectRoomyAndReadable();
       }},
      {"TeamMatchingAndTeamHud",
       [](T& t) {
         t.Launch(12);
         t.Tap("Home/Play");
         t.Tap("Team/Play");
         t.ExpectRoomyAndReadable();
         // The first check measured the matching screen; the second must wait for the match itself
         // to run, or it would measure the same screen again.
         t.WaitUntil([] { return Match().m_isGaming; });
         t.ExpectRoomyAndReadable();
       }},

      // Dialogs and popups.
      {"SignInAndItsReward",
       [](T& t) {
         t.Launch(2);
         t.Tap("SignInEntry/SignIn");
         t.ExpectRoomyAndReadable();
         t.Tap("Actions/Claim");
         t.ExpectRoomyAndReadable();
       }},
      {"NewcomerPack",
       [](T& t) {
         t.Launch(kEveryFeatureOpen);
         t.Tap("NewcomerEntry/Newcomer");
         t.ExpectRoomyAndReadable();
       }},
      {"ScoreBonus",
       [](T& t) {
         t.Launch(kEveryFeatureOpen);
         t.Tap("BonusEntry/Bonus");
         t.ExpectRoomyAndReadable();
       }},
      {"StarterChallenge",
       [](T& t) {
         t.Launch(kEveryFeatureOpen);
         t.Tap("ChallengeEntry/Challenge");
         t.ExpectRoomyAndReadable();
       }},
      {"LeagueAndItsTiers",
       [](T& t) {
         t.Launch(kEveryFeatureOpen);
         t.Tap("LeagueEntry/League");
         t.ExpectRoomyAndReadable();
         t.Tap("Standing/Tiers");
         t.ExpectRoomyAndReadable();
       }},
      {"Awards",
       [](T& t) {
         // Puts 1000 kills in the record as part of the launch, so that the page is measured with
         // progress on it.
         t.Launch(kEveryFeatureOpen, [] { Record().achievement->Set(AchievementType::Kill, 1000); });
         t.Tap("AwardsEntry/Awards");
         t.ExpectRoomyAndReadable();
       }},
      {"LuckySpinAndItsOdds",
       [](T& t) {
         t.Launch(kEveryFeatureOpen);
         t.Tap("SpinEntry/Spin");
         t.ExpectRoomyAndReadable();
         t.Tap("Body/Odds");
         t.ExpectRoomyAndReadable();
       }},
      {"SlotsAndItsOdds",
       [](T& t) {
         t.Launch(kEveryFeatureOpen);
         t.Tap("SlotsEntry/Slots");
         t.ExpectRoomyAndReadable();
         t.Tap("PayTable/Odds");
         t.ExpectRoomyAndReadable();
       }},
      {"ZooRaceAndItsPasses",
       [](T& t) {
         t.Launch(kEveryFeatureOpen);
         t.Tap("RaceEntry/Race");
         t.ExpectRoomyAndReadable();
         t.Tap("Track/Stop1");
         t.ExpectRoomyAndReadable();
         // The bubble of the stop is closed first, because the next tap aims at a button of the
         // screen beneath it.
         t.Tap("CloseBubble");
         t.Tap("Actions/Pass");
         t.ExpectRoomyAndReadable();
       }},

      // The screens on the way out of a match.
      {"ReviveOfferAndResult",
       [](T& t) {
         t.Launch(kEveryFeatureOpen);
         t.Play("Endless");
         t.CrashIntoOffer();
         t.ExpectRoomyAndReadable();
         // Closing the offer declines the revive, which is what leads on to the result.
         t.Tap("Paid/Frame/Close");
         t.WaitForResult();
         t.ExpectRoomyAndReadable();
       }},
      {"TimeUp",
       [](T& t) {
         t.Launch(kEveryFeatureOpen);
         // Shortened before the match starts, so that time runs out within seconds.
         EditMode(GameConsts::GameModeTimeID).LEVEL_TIME = 3;
         t.Play("Time");
         t.WaitUntilShown("Popups/TimeUp");
         t.ExpectRoomyAndReadable();
       }},
      // The team match ends on a table of every snake, a layout of its own.
      {"TeamResult",
       [](T& t) {
         t.Launch(kEveryFeatureOpen);
         EditMode(GameConsts::GameModeTeamID).LEVEL_TIME = 3;
         t.Play("Team");
         t.WaitForResult(20);
         // Makes sure that the team's own layout is up; otherwise the check could pass on another
         // kind of result.
         ASSERT_TRUE(IsShown("Result/Frame/Body/Team/Board/Table"));
         t.ExpectRoomyAndReadable();
       }},
      {"LeagueSettlement",
       [](T& t) {
         // Starts the player one point below the next tier's bound, so that the first point gained
         // crosses it: with a bound of 100 the score would start at 99. The settlement then has a
         // reward to show, which is collected below.
         t.Launch(kEveryFeatureOpen,
                  [] { Record().rankingChart->player->m_score = DICT_RANK_TIER::Para()[6010102].TIER_SCORE[1] - 1; });
         t.Play("Ranking");
         // Sets the number of snakes left to two, so that the ranking match is close to its end.
         Match().m_aliveSnakeSum = 2;
         t.WaitForResult(20);
         t.ExpectRoomyAndReadable();
         t.Tap("RewardPopUp/Frame/Actions/Collect");
         t.ExpectRoomyAndReadable();
       }},
      {"SkinTrialOnRetry",
       [](T& t) {
         t.Launch(1, [] {
           // One match short of the count at which a trial is offered. The match played here
           // completes it: with a count of 3, the record starts at 2.
           Record().achievement->m_gameCount = GameConsts::TrySkin_GameCount - 1;
           Record().levelADSkin->nextID = 0;
         });
         t.Play("Endless");
         t.CrashIntoResult();
         t.Tap("Actions/Retry");
         t.WaitUntilShown("Popups/SkinTrial");
         t.ExpectRoomyAndReadable();
       }},
      {"SkinByScore",
       [](T& t) {
         t.Launch(1, [] { Record().achievement->m_gameCount = GameConsts::LevelADSkin_GameCount; });
         t.Play("Endless");
         t.CrashIntoOffer();
         // Set while the revive offer is still up, so that the score is already enough for the
         // next skin when closing the offer ends the match.
         Player().m_foodScore = Record().levelADSkin->GetNextData()->SCORE;
         t.Tap("Paid/Frame/Close");
         t.WaitUntilShown("Popups/SkinByScore");
         t.ExpectRoomyAndReadable();
       }},

      // The shop, the closet and the room, with what opens over them.
      {"Shop",
       [](T& t) {
         t.Launch(30);
         t.Tap("ShopEntry/Shop");
         // Pairs each page with a shelf that belongs to it, by which the loop can tell that the
         // page has come.
         constexpr std::pair<UIShopPageType, const char*> kPages[] = {{UIShopPageType::Big, "Deals/Shelf"},
                                                                      {UIShopPageType::Item, "Boosts/Shelf"},
                                                                      {UIShopPageType::Gold, "Gold/Shelf"}};
         for (const auto& [page, shelf] : kPages) {
           Raise(EEventType::Logic_Show_UIShop, page);
           t.Wait(1);
           // The shop stays open between the rounds, so without this a page that did not come
           // would let the previous one be measured twice.
           ASSERT_TRUE(t.IsShown(shelf));
           t.ExpectRoomyAndReadable();
         }
       }},
      {"Closet",
       [](T& t) {
         t.Launch(30);
         t.Tap("ClosetEntry/Closet");
         for (const char* tab : {"Tabs/Skins", "Tabs/Upgrades", "Tabs/Floors"}) {
           t.Tap(tab);
           t.ExpectRoomyAndReadable();
         }
       }},
      {"SkinTrial",
       [](T& t) {
         t.Launch(30);
         // Raises the event itself with a skin's id, which spares the matches that the trial on
         // retry needs.
         Raise(EEventType::Logic_TrySkin_Show, 4020204);
         t.WaitUntilShown("Popups/SkinTrial");
         t.ExpectRoomyAndReadable();
       }},
      {"Room",
       [](T& t) {
         t.Launch(12);
         t.Tap("RoomEntry/Room");
         t.ExpectRoomyAndReadable();
         t.Tap("Room/Decorate");
         t.ExpectRoomyAndReadable();
         // Leaves decorating before the menu is tapped, as the menu belongs to the room's ordinary
         // view.
         t.Tap("WayBack/Done");
         t.Tap("Bottom/Menu");
         t.ExpectRoomyAndReadable();
       }},
      {"RoomBag",
       [](T& t) {
         t.Launch(12);
         t.Tap("RoomEntry/Room");
         t.Tap("Bottom/Menu");
         t.Tap("GamePlaying/OpenBag");
         t.ExpectRoomyAndReadable();
       }},
      {"RoomCoins",
       [](T& t) {
         t.Launch(12);
         t.Tap("RoomEntry/Room");
         t.Tap("Tabs/CoinsTab");
         t.Wait(1);
         t.ExpectRoomyAndReadable();
       }},
      {"RoomDialogs",
       [](T& t) {
         t.Launch(12);
         t.Tap("RoomEntry/Room");
         t.Tap("Counters/Stars");
         t.ExpectRoomyAndReadable();
         // Closes the first dialog so that the energy gift is measured alone.
         t.Tap("MoreStars/Frame/Actions/Okay");
         Raise(EEventType::Logic_Show_UIEnergyReward);
         t.WaitUntilShown("Popups/EnergyGift");
         t.ExpectRoomyAndReadable();
       }},
      {"Checkout",
       [](T& t) {
         t.Launch(30);
         t.Tap("ShopEntry/Shop");
         t.Tap("NoAds/Buy");
         ASSERT_TRUE(IsShown("Checkout"));
         t.ExpectRoomyAndReadable();
       }},
      {"AdBreak",
       [](T& t) {
         t.Launch(30);
         t.Tap("ShopEntry/Shop");
         // The free bag has to be taken first, because the video button shows once the free one is
         // used up for the day. Its reward popup is collected before the next tap.
         t.Tap("LuckyBag/Free");
         t.Tap("RewardPopUp/Frame/Actions/Collect");
         t.Tap("LuckyBag/Video");
         ASSERT_TRUE(IsVideoShown());
         t.ExpectRoomyAndReadable();
       }},
  };
}

}  // namespace
