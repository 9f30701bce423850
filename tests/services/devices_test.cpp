/*
 * Checks the connection watcher, the vibration helper and the notification channel against local
 * devices. A test changes a device's state or calls a helper, lets time run where the outcome
 * depends on it, and then reads the device's own counters, the time scale or the report log. The
 * devices are held by reference, so later reads see the current state.
 */
#include "engine/app/time.h"
#include "framework/save/lifecycle_reports.h"
#include "services/devices/check_internet.h"
#include "services/devices/notifications.h"
#include "services/devices/vibrate_helper.h"
#include "services/local/local_devices.h"
#include "services/remote/remote_config_values.h"
#include "services_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using DevicesTest = ServicesTest;

TEST_F(DevicesTest, GoingOfflineIsReportedOnceAndBlocksOnlyWhenAskedTo) {
  LaunchAndSettle();
  SceneObject& tip = Scenes::NewObject("Tip");
  tip.SetActive(false);
  Scenes::Find<CheckInternet>()->networkTips = tip;
  Reachability& reachability = App::Get<LocalNetworkProbe>().reachability;

  // The scale starts at 0.5 in each round. Offline, mode 0 sets it to 1, mode 1 stops the game and
  // shows the tip, and mode 2 leaves 0.5 alone. Coming back online sets 1 in all three.
  for (const auto& [mode, scaleOffline] : {std::pair{0, 1.F}, {1, 0.F}, {2, 0.5F}}) {
    SCOPED_TRACE(mode);
    RemoteConfigValues::NETWORK_TYPE() = mode;
    Time::SetScale(0.5F);
    reachability = Reachability::NotReachable;
    RunSeconds(21);
    EXPECT_THAT(TakeEvents(), ElementsAre("netfail_show"));
    EXPECT_EQ(Time::Scale(), scaleOffline);
    EXPECT_EQ(tip.IsActive(), mode == 1);

    reachability = Reachability::ViaCarrierDataNetwork;
    // In mode 1 the scale is 0 here, so the watcher has to notice the connection without game time
    // passing.
    RunSeconds(11);
    EXPECT_THAT(TakeEvents(), ElementsAre("netfail_close"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(tip.IsActive());
  }
}

TEST_F(DevicesTest, ARunningVibrationGivesWayOnlyToALongerOrForcedOne) {
  const auto& motor = App::Get<LocalHaptics>();
  VibrateHelper::SetVibrator(0.2F);
  EXPECT_EQ(std::pair(motor.lastMilliseconds, motor.lastIntensity), std::pair(200, 40));
  // No longer than the one running and not forced, so it is ignored and the count stays 1.
  VibrateHelper::SetVibrator(0.2F, false);
  EXPECT_EQ(motor.vibrations, 1);
  VibrateHelper::SetVibrator(0.3F, false);
  EXPECT_EQ(motor.lastMilliseconds, 300);
  // Takes over from the longer 300 ms one because it is forced; 62.5 ms is cut to 62.
  VibrateHelper::SetVibrator(0.0625F, 90);
  EXPECT_EQ(std::pair(motor.lastMilliseconds, motor.lastIntensity), std::pair(62, 90));
  RunSeconds(0.1);
  VibrateHelper::SetVibrator(0.01F, false);
  // Half a millisecond is cut to 0 and starts nothing, so the fourth vibration is the 10 ms one
  // before it.
  VibrateHelper::SetVibrator(0.0005F);
  EXPECT_EQ(motor.vibrations, 4);
}

TEST_F(DevicesTest, VibrationSwitchedOffStopsAndStaysOffAtTheNextLaunch) {
  VibrateHelper::SetVibrateOn(false);
  EXPECT_EQ(App::Get<LocalHaptics>().cancellations, 1);
  Relaunch();
  // The services are installed again after the relaunch, so the off switch has to come from what
  // was saved.
  InstallServices();
  VibrateHelper::SetVibrator(0.2F);
  EXPECT_EQ(App::Get<LocalHaptics>().vibrations, 0);
}

TEST_F(DevicesTest, RegainingFocusClearsTheNotificationsOnceTheChannelExists) {
  SDKInit::RuntimeInit();
  const auto& center = *Scenes::Find<LocalNotificationCenter>();
  Notifications::Instance()->SendNotification("Hello", "Come back", DateTime::Now());
  // Too early: the channel does not exist yet, so the notification stays. The same call two frames
  // later removes it.
  App::Get<LifecycleReports>().ClearNotifications();
  ASSERT_THAT(center.scheduled, SizeIs(1));
  EXPECT_EQ(center.scheduled[0].group, "Channel1");

  RunFrames(2);
  App::Get<LifecycleReports>().ClearNotifications();
  EXPECT_THAT(center.scheduled, IsEmpty());
}

}  // namespace
