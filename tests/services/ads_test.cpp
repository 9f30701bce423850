/*
 * Drives the ad facade against a local ad network and checks what callers, the game clock and the
 * reports see of it. The fixture hands the facade callbacks that each append a word to one list.
 * The tests advance time, close the ad and compare the list, so the order of the callbacks is
 * checked along with their number. Analytics events come from the report log, and load attempts
 * are counted from log lines. Most tests settle the launch first, since a request needs a running
 * facade and a loaded ad.
 */
#include "engine/app/time.h"
#include "framework/events/events.h"
#include "services/ads/advertisement_manager.h"
#include "services/local/local_ad_network.h"
#include "services/local/local_remote_config.h"
#include "services/remote/remote_config_values.h"
#include "services_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

using Ads = AdvertisementManager;

// The claim event is noted in the same list as the callbacks, so its place among them can be
// checked too.
class AdsTest : public ServicesTest {
 protected:
  AdsTest() {
    Listen(EEventType::Logic_ADRewards_Claim, this, Note("claim"));
    Ads::SetInterstitialActive(true);
  }

  // The closure keeps the bare pointer, so the text must outlive it; the string literals passed
  // here do.
  Action Note(const char* call) {
    return [this, call] { m_calls.emplace_back(call); };
  }
  List<std::string> TakeCalls() { return std::exchange(m_calls, {}); }
  void AskForVideo() { Ads::ShowRewardedAd(Note("start"), Note("finish"), Note("failed"), Note("success")); }
  void AskForInterstitial() { Ads::ShowInterstitial(Note("start"), Note("finish"), Note("failed")); }
  void WatchToTheEnd() {
    RunSeconds(LocalAdNetwork::kAdSeconds);
    m_network.Close();
  }

  // Looked up after the base constructor has run, because that is where the services are
  // installed.
  LocalAdNetwork& m_network = App::Get<LocalAdNetwork>();
  List<std::string> m_calls;
};

TEST_F(AdsTest, AWatchedVideoPaysOnceWhileTheGameStandsStill) {
  LaunchAndSettle();
  const double gameTime = Time::Now();
  AskForVideo();
  WatchToTheEnd();
  // A second close must not pay again: the list below has one success and one claim.
  m_network.Close();
  EXPECT_EQ(Time::Now(), gameTime);
  EXPECT_FALSE(App::IsSuspended());
  EXPECT_THAT(TakeCalls(), ElementsAre("start", "success", "claim", "finish"));
  // The 120 s between interstitials and the 90 s for a video add up to 210.
  EXPECT_EQ(Ads::InterstitialTimer(), 210);

  RunFrames();
  EXPECT_THAT(TakeEvents(),
              ElementsAre("ad_show_start", "ad_show_suc", "ad_reward_suc", "ad_close", "ad_pull", "ad_fill_suc"));
  Ads::IsHaveAD(Note("loaded"));
  EXPECT_THAT(TakeCalls(), ElementsAre("loaded"));
}

TEST_F(AdsTest, AVideoClosedEarlyPaysNothing) {
  LaunchAndSettle();
  AskForVideo();
  // The ad counts down from 3, so 2.9 s falls just short: finish still runs, but neither success
  // nor claim does.
  RunSeconds(2.9);
  m_network.Close();
  EXPECT_THAT(TakeCalls(), ElementsAre("start", "finish"));
}

// Before the first frame a request vanishes without even a failed call. After it, both kinds of
// request fail because no ad has loaded, and IsHaveAD keeps its callback back.
TEST_F(AdsTest, RequestsAreDroppedBeforeTheStartAndFailUntilAnAdIsLoaded) {
  SDKInit::RuntimeInit();
  AskForVideo();
  EXPECT_THAT(TakeCalls(), IsEmpty());

  RunFrames();
  AskForVideo();
  AskForInterstitial();
  Ads::IsHaveAD(Note("loaded"));
  EXPECT_THAT(TakeCalls(), ElementsAre("failed", "failed"));
  EXPECT_THAT(TakeEvents(), ElementsAre("app_open", "ad_show_start"));

  // With this flag set, success runs alone, without start, finish or claim.
  Ads::m_freeAD() = true;
  AskForVideo();
  EXPECT_THAT(TakeCalls(), ElementsAre("success"));
}

TEST_F(AdsTest, AFailedDisplayNeverPaysAndFinishesWithTheNextAd) {
  LaunchAndSettle();
  m_network.failDisplays = true;
  AskForVideo();
  RunFrames(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("start"));
  EXPECT_THAT(TakeEvents(), ElementsAre("ad_show_start", "ad_show_fail", "ad_pull", "ad_fill_suc"));
  EXPECT_FALSE(App::IsSuspended());

  m_network.failDisplays = false;
  // The finish callback of the failed video is still pending, but its success callback does not
  // outlast this request. The second video therefore brings one claim and then both finishes,
  // oldest first.
  Ads::ShowRewardedAd({}, Note("second finish"), {}, {});
  WatchToTheEnd();
  EXPECT_THAT(TakeCalls(), ElementsAre("claim", "finish", "second finish"));
}

TEST_F(AdsTest, FailedLoadsWaitEverLongerUntilOneSucceeds) {
  const auto takeLoadCount = [this] {
    const size_t count = LinesWith("Loading rewarded ad").size();
    m_log.clear();
    return count;
  };
  // Brackets one retry: for 8 s, no load may be logged in the first 7.5 s and exactly one by 8.03
  // s. The log is emptied first so that earlier loads do not count.
  const auto expectRetryAfter = [&](int seconds) {
    takeLoadCount();
    RunSeconds(seconds - 0.5);
    EXPECT_EQ(takeLoadCount(), 0U) << seconds;
    RunSeconds(0.53);
    EXPECT_EQ(takeLoadCount(), 1U) << seconds;
  };

  m_network.failLoads = true;
  LaunchAndSettle();
  // The wait doubles from 2 s and then stays at 64 s.
  for (const int seconds : {2, 4, 8, 16, 32, 64, 64}) expectRetryAfter(seconds);
  m_network.failLoads = false;
  // Outlasts one more 64 s wait, so this retry gets an ad. That success also resets the wait,
  // which is why the last check expects 2 s again.
  RunSeconds(65);
  ASSERT_TRUE(Ads::IsRewardedAdReady());

  m_network.failLoads = true;
  AskForVideo();
  m_network.Close();
  RunFrames(5);
  expectRetryAfter(2);
}

TEST_F(AdsTest, InterstitialsShowOneAtATimeAndWaitForTheCountdown) {
  LaunchAndSettle();
  AskForInterstitial();
  AskForInterstitial();
  m_network.Close();
  EXPECT_THAT(TakeCalls(), ElementsAre("start", "failed", "finish"));
  const List<SentReport> reports = ReportLog::Take();
  EXPECT_THAT(reports, Contains(Field(&SentReport::event, "ad_impression")).Times(1));
  EXPECT_THAT(reports, Contains(Field(&SentReport::event, "ad_revenue")).Times(1));
  // The network tells what an ad earned only after the adapter reported the show.
  const auto placeOf = [&](std::string_view event) { return std::ranges::find(reports, event, &SentReport::event); };
  EXPECT_LT(placeOf("ad_show_start"), placeOf("ad_impression"));

  // At 119.9 s the 120 s countdown is not quite over. Five more seconds would end it, yet the
  // request fails while interstitials are off, although an ad is ready.
  RunSeconds(119.9);
  Ads::SetInterstitialActive(false);
  RunSeconds(5);
  AskForInterstitial();
  EXPECT_THAT(TakeCalls(), ElementsAre("failed"));
  EXPECT_TRUE(Ads::IsInterstitialdAdReady());

  Ads::SetInterstitialActive(true);
  RunSeconds(0.2);
  AskForInterstitial();
  EXPECT_THAT(TakeCalls(), ElementsAre("start"));
}

TEST_F(AdsTest, AnAdAskedForUnderAnotherFollowsIt) {
  LaunchAndSettle();
  AskForInterstitial();
  AskForVideo();
  WatchToTheEnd();
  EXPECT_TRUE(App::IsSuspended());
  // Closing the interstitial starts the waiting video at once, with its full time left and the
  // game still suspended.
  EXPECT_EQ(m_network.SecondsLeft(), LocalAdNetwork::kAdSeconds);
  WatchToTheEnd();
  EXPECT_FALSE(App::IsSuspended());
  EXPECT_THAT(TakeCalls(), Contains("success").Times(1));
}

TEST_F(AdsTest, FetchedValuesTuneTheCountdownButNotTheGraceTime) {
  // Written before the launch, because the launch is what fetches it.
  m_files.Write(m_dataFolder.Path() / LocalRemoteConfig::kFileName,
                "cooldown_between_ints = 300\nint_grace_time = 5\nnetwork_type = 3000000000");
  LaunchAndSettle();
  EXPECT_EQ(RemoteConfigValues::INT_GRACE_TIME(), 5);
  EXPECT_EQ(RemoteConfigValues::INT_GRACE_LEVEL(), 10);
  // Values are whole 64-bit numbers.
  EXPECT_EQ(RemoteConfigValues::NETWORK_TYPE(), 3e9);
  // Stays near 120 although the fetched grace time is 5; the tolerance covers the settling frames.
  EXPECT_NEAR(Ads::InterstitialTimer(), 120, 0.2);
  AskForVideo();
  m_network.Close();
  // The fetched 300 s plus 90 s for the video, which counts even when closed early.
  EXPECT_EQ(Ads::InterstitialTimer(), 390);
}

// The fault in the second entry voids the first as well: the value stays 90 and does not become 1.
// LaunchAndSettle would clear the log line checked here, so the launch is run by hand.
TEST_F(AdsTest, AMalformedFileIsAFailedFetch) {
  m_files.Write(m_dataFolder.Path() / LocalRemoteConfig::kFileName, "cooldown_after_rvs = 1\nnetwork_type = soon");
  SDKInit::RuntimeInit();
  RunFrames(10);
  EXPECT_THAT(LinesWith("Fetch failed"), SizeIs(1));
  EXPECT_EQ(RemoteConfigValues::COOLDOWN_AFTER_RVS(), 90);
  EXPECT_EQ(Ads::InterstitialTimer(), 0);
}

}  // namespace
