/*
 * Checks how one report made on the manager reaches three analytics providers, and in which form.
 * The manager passes a report to the providers in turn, usually with common parameters added, and
 * what they send lands in the shared report log, which the tests take and compare in order.
 * Building those parameters reads the player's level from the fake account, whose one-shot hook
 * lets a test report again or throw in the middle of a send. The remaining tests look at the
 * launch: start order, what may be logged, the tracking delay and the form of the settings.
 */
#include <regex>

#include "engine/app/settings.h"
#include "engine/app/time.h"
#include "framework/att/att_helper.h"
#include "framework/save/lifecycle_reports.h"
#include "services/analytics/analytics_sdk_manager.h"
#include "services/analytics/providers.h"
#include "services_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using AnalyticsTest = ServicesTest;
using Manager = AnalyticsSDKManager;

// Common parameters come first and the event's own follow, because reports are compared entry by
// entry in order. The level 7 is what the fake account answers; the device id is an argument since
// the three providers send different ones.
EventParameters WithCommon(std::string_view deviceId, const EventParameters& own = {}) {
  EventParameters all{{"subanm", "Wigglor"}, {"did", deviceId}, {"net_type", "1"}, {"lv", "0"}, {"user_level", "7"}};
  all.insert(all.end(), own.begin(), own.end());
  return all;
}

// An event without a setting is a valid case here: the table below holds one, and the lookup must
// not fail on it.
std::string TokenOf(const std::string& event) {
  const std::string* token = Settings::Find("attribution.event." + event);
  return token ? *token : "";
}

TEST_F(AnalyticsTest, LaunchStartsTheProvidersInOrderAndReportsTheOpening) {
  SDKInit::RuntimeInit();
  EXPECT_THAT(LinesWith("init finished"),
              ElementsAre("[DovelSDK] [TalkingData] init finished", "[DovelSDK Adjust] init finished",
                          "[DovelSDK Facebook] init finished", "[DovelSDK] [GameAnalytics] init finished"));
  EXPECT_THAT(TakeEvents(), ElementsAre("app_open"));
  EXPECT_EQ(&Manager::Instance()->Object(), Scenes::KeptRoot().FindBelow("[SDKInit]"));

  // Long enough for the tracking set-up to end, so whatever it logs is searched for the settings
  // as well.
  RunSeconds(2);
  for (const char* secret : {"ads.sdk_key", "usage.app_id", "attribution.app_token", "attribution.event.app_open"}) {
    EXPECT_THAT(LinesWith(Settings::Get(secret)), IsEmpty()) << secret;
  }
}

TEST_F(AnalyticsTest, TheTrackingSetUpWaitsOnItsOwnClockAndHoldsNothingUp) {
  SDKInit::RuntimeInit();
  // Game time stands still, so only a real-time wait can end.
  Time::SetScale(0);
  // Brackets the wait: still unfinished at 1.4 s, done by 1.6 s.
  RunSeconds(1.4);
  EXPECT_FALSE(ATT::ATTHelper::GetSettings());
  RunSeconds(0.2);
  EXPECT_TRUE(ATT::ATTHelper::GetSettings());
}

// regex_match has to cover the whole value, so a form such as {16} fixes the length as well as the
// characters.
TEST_F(AnalyticsTest, EveryKeyIdAndTokenIsAPlaceholderOfItsServicesForm) {
  const std::pair<const char*, const char*> settings[] = {
      {"ads.sdk_key", "[A-Za-z0-9_]{86}"},
      {"ads.interstitial_unit", "[0-9a-f]{16}"},
      {"ads.rewarded_unit", "[0-9a-f]{16}"},
      {"ads.banner_unit", ""},
      {"usage.app_id", "[0-9A-F]{32}"},
      {"attribution.app_token", "[a-z0-9]{12}"},
      {"audience.app_id", "[0-9]{16}"},
      {"session.api_key", "[A-Z0-9]{20}"},
      {"attribution.event.app_open", "[a-z0-9]{6}"},
      {"attribution.event.ad_reward_suc", "[a-z0-9]{6}"},
      {"attribution.event.closet_upgradeclick", "[a-z0-9]{6}"},
  };
  for (const auto& [name, form] : settings) {
    EXPECT_TRUE(std::regex_match(Settings::Get(name), std::regex(form))) << name;
  }
}

// An object of this name already in the scene makes the launch skip its own, so no manager turns
// up.
TEST_F(AnalyticsTest, LaunchLeavesAnExistingServicesObjectAlone) {
  Scenes::NewObject("SDKInit");
  SDKInit::RuntimeInit();
  EXPECT_EQ(Scenes::Find<Manager>(), nullptr);
}

TEST_F(AnalyticsTest, EachProviderSendsAnEventInItsOwnForm) {
  // One row of the table: the call to make, the event name and own parameters expected from it.
  // The call is a plain function pointer, so the lambdas can capture nothing and get the manager
  // as an argument.
  struct Case {
    void (*report)(Manager&);
    std::string event;
    EventParameters own;
    /// The bare event that the last provider sends instead, if it does.
    std::string folded;
  };
  // The order of the rows matters. The clock moves 10 s before each call, and game_fail and
  // app_exit expect a time of 10 because game_start and app_open stand directly before them. A
  // folded name joins the event and one of its values, as video_close and spot give
  // video_close_spot.
  const std::vector<Case> cases{
      {[](Manager& m) { m.GameQuit(); }, "game_quit"},
      {[](Manager& m) { m.NewbieStart("2", ""); }, "Newbie_2Start"},
      {[](Manager& m) { m.NewbieFinished("1", "2"); }, "Newbie_1Fin_2"},
      {[](Manager& m) { m.UIPanelHidden("slots_close"); }, "slots_close"},
      {[](Manager& m) { m.ItemSum("coin", "100", "-5"); },
       "item_sum",
       {{"item_type", "coin"}, {"item_number", "100"}, {"item_changenumber", "-5"}}},
      {[](Manager& m) { m.ResultClick("home", "team", "3"); },
       "result_click",
       {{"clicktype", "home"}, {"gametype", "team"}, {"rank", "3"}}},
      {[](Manager& m) { m.VideoClose("spot", "1"); },
       "video_close",
       {{"placement_name", "spot"}, {"adfinish_type", "1"}},
       "video_close_spot"},
      {[](Manager& m) { m.RelifeClick("video", "zoo", "4"); },
       "relife_click",
       {{"clicktype", "video"}, {"gametype", "zoo"}, {"rank", "4"}},
       "relife_click_zoo"},
      {[](Manager& m) { m.GameStart("speed"); }, "game_start", {{"gametype", "speed"}}, "game_start_speed"},
      {[](Manager& m) { m.GameFail("speed", "9"); },
       "game_fail",
       {{"time", "10"}, {"gametype", "speed"}, {"rank", "9"}},
       "game_fail_speed"},
      {[](Manager& m) { m.ShopPay("gift", "o1", "USD", "2.5"); },
       "shop_pay",
       {{"shop_type", "gift"}, {"shop_currency", "USD"}, {"shop_revenue", "2.5"}},
       "shop_pay_gift"},
      {[](Manager& m) { m.ShopFail("gift", "o1", "USD", "2.5"); },
       "shop_fail",
       {{"shop_type", "gift"}, {"shop_currency", "USD"}, {"shop_revenue", "2.5"}, {"shop_order", "o1"}},
       "shop_fail_gift"},
      {[](Manager& m) { m.AppOpen(); }, "app_open"},
      {[](Manager&) { App::Get<LifecycleReports>().AppExit(); }, "app_exit", {{"time", "10"}}},
  };

  LaunchAndSettle();
  for (const auto& [report, event, own, folded] : cases) {
    m_clock.Move(10);
    report(*Manager::Instance());
    // The last provider sends either the full event under the user id or, where a folded name is
    // given, that name without any parameters.
    const SentReport design =
        folded.empty() ? SentReport{"GASDK", event, WithCommon("local-user", own)} : SentReport{"GASDK", folded};
    EXPECT_THAT(ReportLog::Take(), ElementsAre(SentReport{"TDSDK", event, WithCommon("local-device", own)},
                                               SentReport{"AdjustSDK", TokenOf(event), WithCommon("", own)}, design));
  }
  // One such line per case: a report must not log it twice or leave it out.
  EXPECT_THAT(LinesWith("key = didvaluebase - no ad id"), SizeIs(cases.size()));
  EXPECT_THAT(LinesWith("点击结算界面按钮"),
              ElementsAre("[DovelSDK] [Analytics]  点位：点击结算界面按钮时上报 team 3"));
  // Of all the cases, this event alone has no code, and it is still sent.
  EXPECT_THAT(LinesWith("is no code"), ElementsAre("[DovelSDK] [Adjust] Newbie_1Fin_2 is no code"));
  // Two different tutorial steps share one code when skipped.
  EXPECT_EQ(AdjustSDK::SwitchEventName("Newbie_1Skip"), AdjustSDK::SwitchEventName("Newbie_2Skip"));
}

TEST_F(AnalyticsTest, FunnelAndLevelEventsGoWithoutTheCommonParameters) {
  LaunchAndSettle();
  Manager::Instance()->AdPull("Banner");
  EXPECT_EQ(ReportLog::Take()[0], (SentReport{"TDSDK", "ad_pull", {{"format", "Banner"}}}));

  Manager::Instance()->LevelComplete();
  // Two calls but a single report: the one from LevelComplete. A status of 4 adds nothing.
  GASDK().LevelEvent(LevelStatus{4}, 0, 0);
  EXPECT_THAT(
      ReportLog::Take(),
      ElementsAre(SentReport{"GASDK", "progression", {{"status", "Complete"}, {"level", "LEVEL_0"}, {"score", "0"}}}));
}

// The hook fires while app_open is being put together, so home_click is sent in full first. Two
// events times three providers make six reports: 0 to 2 belong to home_click, 3 to 5 to app_open.
// Parameters kept in a shared buffer would mix the two.
TEST_F(AnalyticsTest, AReportMadeWhileTheSaveLoadsSpoilsNeitherEvent) {
  m_account->onNextLevelRead = [] { Manager::Instance()->HomeClick("shop"); };
  SDKInit::RuntimeInit();
  const List<SentReport> reports = ReportLog::Take();
  ASSERT_THAT(reports, SizeIs(6));
  EXPECT_EQ(reports[0], (SentReport{"TDSDK", "home_click", WithCommon("local-device", {{"hometype", "shop"}})}));
  EXPECT_EQ(reports[3], (SentReport{"TDSDK", "app_open", WithCommon("local-device")}));
}

TEST_F(AnalyticsTest, AFailingProviderStopsNeitherTheOthersNorTheCaller) {
  LaunchAndSettle();
  // The hook runs once, so a single provider fails. The error is logged, the other two still send,
  // and nothing reaches the caller.
  m_account->onNextLevelRead = [] { throw std::runtime_error("broken record"); };
  Manager::Instance()->SignClick();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken record")));
  EXPECT_THAT(ReportLog::Take(), SizeIs(2));
}

TEST_F(AnalyticsTest, OnlyTheLatestReportsAreKept) {
  // Runs one past the capacity, so the entry named 0 is pushed out and 1 becomes the oldest.
  for (size_t i = 0; i <= ReportLog::kCapacity; ++i) ReportLog::Add({"", std::to_string(i)});
  const List<SentReport> reports = ReportLog::Take();
  EXPECT_THAT(reports, SizeIs(ReportLog::kCapacity));
  EXPECT_EQ(reports.front().event, "1");
}

}  // namespace
