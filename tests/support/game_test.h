#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/driver.h"
#include "driver/shown_items.h"
#include "support/temporary_folder.h"

/// The whole game under the driver, with an empty data folder. A test launches it and then plays:
///
///   Launch(10);
///   Tap("Hub/Shop");
///   EXPECT_EQ(TextAt("Shop/Title"), "SHOP");
///
/// A step that cannot be done throws, which ends the test. A test also fails when it leaves an error that it did not
/// take. `Game()` has the rest: fingers, keys, the wall clock, screenshots.
class GameTest : public testing::Test {
 protected:
  GameTest();
  ~GameTest() override;

  // Each of these returns once the game has loaded and its screen has settled.

  /// As a new player, with the tutorial and the welcome ahead.
  void LaunchFirstRun();
  /// In the hub, as a returning player of that level. `prepare` may change `GameSaver::Record()` before it loads.
  void Launch(int level = 1, const Action& prepare = {});
  /// Quits and starts again, `secondsLater` by the wall clock.
  void Relaunch(double secondsLater = 0);

  void Wait(double seconds) { Game().Wait(seconds); }
  /// Throws when `condition` does not come true in time.
  void WaitUntil(const std::function<bool()>& condition, double maxSeconds = 10);
  void WaitUntilShown(std::string_view path, double maxSeconds = 10);

  /// Taps, then gives whatever it opens the time to pop in. `Game().Tap` does not wait.
  void Tap(std::string_view path);
  /// Taps a control that is switched off, as a player may, to see that nothing happens; fails unless it is off.
  /// `Tap` refuses to, since its tap would change nothing.
  void TapSwitchedOff(std::string_view path);
  /// Whether the shown control at `path` takes taps now.
  static bool Responds(std::string_view path) { return !WhyIgnoresTaps(path); }
  static std::string TextAt(std::string_view path) { return ShownTextAt(path); }
  static bool IsShown(std::string_view path) { return IsPathShown(path); }

  /// Whether the stand-in for a video or an interstitial is up.
  static bool IsVideoShown();
  /// Both wait for the video to appear, and end by tapping its close button.
  void WatchVideo();
  void CloseVideoEarly();

  /// One provider's reports since the last call, each as its event and the values of its own parameters.
  static List<std::string> TakeReports();
  List<std::string> TakeErrors() { return Game().TakeErrors(); }
  /// Throws before the first launch.
  Driver& Game();

  TemporaryFolder m_dataFolder;
  /// Read at the first launch.
  DriverOptions m_options;

 private:
  void Settle();
  void CloseVideoAfter(double seconds);

  std::unique_ptr<Driver> m_driver;
};
