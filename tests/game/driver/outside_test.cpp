/*
 * Runs the driver's commands against the real game and checks their effect on the arena, the
 * network, the ads, the reports and the saved record. Run is for commands that must succeed; the
 * refusals call RunCommand directly and look at the error. Reports pile up between calls of
 * TakeEvents, so a test drops the old ones before the step it is about. The order of switching,
 * relaunching or killing matters, since the tests are about what survives each.
 */
#include <nlohmann/json.hpp>

#include "arena/world/mini_map.h"
#include "driver/commands.h"
#include "framework/events/events.h"
#include "framework/save/game_saver.h"
#include "state/inventory/obj_bag.h"
#include "state/obj_player.h"
#include "state/progress/obj_achievement.h"
#include "state/shop/obj_shop_snake_skin.h"
#include "support/game_test.h"

namespace {

using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The give commands below spell this id out as text, so the two have to change together.
constexpr int kCoin = 2010101;

/// The commands that reach past the screen: the arena's state, the world outside the game, and a crash.
class DriverCommandsTest : public GameTest {
 protected:
  // A refusal fails the test here but does not stop it, and the message carries the line and the
  // driver's own error.
  json Run(std::string_view line) {
    json answer = json::parse(RunCommand(Game(), line));
    EXPECT_EQ(answer["ok"], true) << line << ": " << answer.value("error", "");
    return answer;
  }
  // Asks for the bag anew at each call, so it also holds after a relaunch has loaded the record
  // again.
  static double Coins() { return PlayerBag().Item(kCoin).count; }
  /// The events of the reports since the last call.
  static List<std::string> TakeEvents() {
    List<std::string> events = TakeReports();
    // Keeps the name before the first space; a report without a space stays whole.
    for (std::string& event : events) event = event.substr(0, event.find(' '));
    return events;
  }
};

TEST_F(DriverCommandsTest, TheArenaGivesTheSafeZoneAsItShrinksAndEachSnakesSkin) {
  constexpr int kSkin = 4020201;
  // The skin is given in the launch's set-up, before the match in which the first snake has to
  // wear it.
  Launch(30, [] { PlayerSkins().GiveItem(kSkin); });
  Raise(EEventType::Logic_UISelectMode_PlayRank);
  Wait(1);
  json arena = Run("arena");
  EXPECT_EQ(arena["snakes"][0]["skin"], kSkin);
  EXPECT_GT(arena["snakes"].size(), 1);
  for (const json& snake : arena["snakes"]) EXPECT_GT(snake["skin"], 0);
  // The first circle, then the second, to which the zone shrinks between 30 and 40 s.
  const float firstRadius = MiniMap::m_lengthRatio / 2 * 6.8F;
  // The factor is 5.64 against the first circle's 6.8, so the second circle is the smaller one.
  const float secondRadius = MiniMap::m_lengthRatio / 2 * (1 + 4.64F);
  EXPECT_NEAR(arena["zone"]["radius"], firstRadius, 0.01);
  EXPECT_EQ(arena["zone"]["x"], 0);
  // With the second waited above this makes 46 s, past the end of the shrinking at 40 s.
  Wait(45);
  EXPECT_NEAR(Run("arena")["zone"]["radius"], secondRadius, 0.01);

  // Endless play has no safe zone, and the answer says so with null and not with a radius of zero.
  Raise(EEventType::Logic_UIStartMenu_StartInfinityPlay);
  Wait(1);
  EXPECT_TRUE(Run("arena")["zone"].is_null());
}

TEST_F(DriverCommandsTest, TheNetworkAndTheAdsStayAsTheyWereSetOverARelaunch) {
  Launch();
  // Drops the first launch's reports, which were made while the network and the ads still worked.
  TakeEvents();
  Run("network offline");
  Run("ads load fail");
  Relaunch();
  // From the launch on, so that its very first report tells of no network.
  const json reports = Run("reports")["reports"];
  const auto appOpen = std::ranges::find(reports, "app_open", [](const json& report) { return report["event"]; });
  // Has to stop the test, since the next line reads through the iterator.
  ASSERT_NE(appOpen, reports.end());
  EXPECT_THAT((*appOpen)["params"], Contains(json::array({"net_type", "0"})));
  Wait(10);
  List<std::string> events = TakeEvents();
  EXPECT_THAT(events, Contains("netfail_show"));
  EXPECT_THAT(events, Contains("ad_fill_fail"));
  EXPECT_THAT(events, Not(Contains("ad_fill_suc")));

  // Both switches take effect in the running game, without another relaunch.
  Run("network online");
  Run("ads load work");
  Wait(10);
  events = TakeEvents();
  EXPECT_THAT(events, Contains("netfail_close"));
  EXPECT_THAT(events, Contains("ad_fill_suc"));
}

TEST_F(DriverCommandsTest, AnAdThatFailsToShowIsReportedAndShowsOnceSwitchedBack) {
  Launch(12);
  Run("ads show fail");
  // The switch has to survive a kill as well, since the ad is asked for only in the next run.
  Run("kill");
  Game().WaitUntilReady();
  Tap("Home/Play");
  // Leaves only what the tap on the bonus reports.
  TakeEvents();
  Tap("Cards/Endless/Bonus");
  EXPECT_THAT(TakeEvents(), Contains("ad_show_fail"));
  EXPECT_FALSE(IsVideoShown());

  Run("ads show work");
  Game().Tap("Cards/Endless/Bonus");
  WatchVideo();
  EXPECT_THAT(TakeEvents(), Not(Contains("ad_show_fail")));
}

TEST_F(DriverCommandsTest, WhatTheGameDoesNotHaveIsRefusedAndTheDriverGoesOn) {
  constexpr std::pair<std::string_view, std::string_view> kCases[] = {
      {"level 2147483647", "\"2147483647\" is not from 1 to 60"},
      {"level 0", "\"0\" is not from 1 to 60"},
      {"level 12", "at level 30 already, and levels only rise"},
      {"raise 99999", "Nothing listens for event 99999"},
      {"raise 1 one", "\"one\" is not a whole number"},
      {"give 99 1", "The table ITEMS has no row 99"},
      {"give 2010101 0.5", "\"0.5\" is not a whole number"},
      {"give 2010101 1e3", "\"1e3\" is not a whole number"},
      {"give 2010101 99999999999", "\"99999999999\" is not from -1000000000 to 1000000000"},
  };
  // At level 30, so that a request for level 12 is a step down and is refused.
  Launch(30);
  const double coins = Coins();
  for (const auto& [line, error] : kCases) {
    const json answer = json::parse(RunCommand(Game(), line));
    EXPECT_EQ(answer["ok"], false) << line;
    EXPECT_THAT(answer.value("error", ""), HasSubstr(error)) << line;
  }
  // None of the refused gifts or levels has left a trace in the record.
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(GameSaver::Record().achievement->m_level, 30);
  Run("wait 1");
  Tap("Home/Play");
  EXPECT_THAT(TakeErrors(), IsEmpty());

  // The shop takes its page, not a plain number: the bus goes on past its listener, but the answer says so.
  const json answer = json::parse(RunCommand(Game(), "raise 127 3"));
  // The event has a listener and the number is well formed, so the command gets as far as raising
  // it; the failure comes from the type of the parameter.
  EXPECT_THAT(answer.value("error", ""),
              HasSubstr("A listener failed: std::invalid_argument: Parameter 1 of event 127"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is int, not UIShopPageType")));
}

TEST_F(DriverCommandsTest, AKillLosesWhatWasNotSavedAndARelaunchKeepsIt) {
  Launch();
  const double coins = Coins();
  Run("give 2010101 50");
  // Ends the game without a save, so the 50 coins are gone and the count is back at its start.
  Run("kill");
  Game().WaitUntilReady();
  EXPECT_EQ(Coins(), coins);
  Run("give 2010101 50");
  Run("relaunch");
  Game().WaitUntilReady();
  // Only the second gift counts: 50 more than at the start, not 100.
  EXPECT_EQ(Coins(), coins + 50);
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
