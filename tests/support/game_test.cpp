/*
 * Plays the whole game through a Driver, by tapping objects, waiting for conditions and moving the
 * clock. The driver is made at the first launch, and the helpers that need it throw before that.
 * Most of them end with a short wait, so that the next step meets a settled screen.
 */
#include "support/game_test.h"

#include <stdexcept>

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "services/local/ad_placeholder.h"
#include "services/local/local_ad_network.h"
#include "services/local/report_log.h"

namespace {

/// Longer than a dialog takes to pop in.
constexpr double kSettleSeconds = 0.5;

}  // namespace

GameTest::GameTest() { m_options.app.dataFolder = m_dataFolder.Path(); }

GameTest::~GameTest() {
  // A test that never launched has nothing to quit. Otherwise the game quits before the errors are
  // read, so that those of its shutdown are included.
  if (!m_driver) return;
  m_driver->Quit();
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

Driver& GameTest::Game() {
  if (!m_driver) throw std::logic_error("The test has not launched the game");
  return *m_driver;
}

void GameTest::LaunchFirstRun() {
  m_driver.reset();  // It holds the data folder, which the new one takes.
  m_driver = std::make_unique<Driver>(m_options);
  Settle();
}

void GameTest::Launch(int level, const Action& prepare) {
  if (!m_driver) m_driver = std::make_unique<Driver>(m_options);
  // The driver already exists at this point, so what `prepare` sets up is in place when the game
  // starts again at the level.
  if (prepare) prepare();
  m_driver->RelaunchAtLevel(level);
  Wait(kSettleSeconds);
}

void GameTest::Relaunch(double secondsLater) {
  // Quitting comes before the clock moves, so the time passes while the game is closed.
  Game().Quit();
  Game().MoveClock(secondsLater);
  Game().Relaunch();
  Settle();
}

void GameTest::Settle() {
  Game().WaitUntilReady();
  Wait(kSettleSeconds);
}

void GameTest::WaitUntil(const std::function<bool()>& condition, double maxSeconds) {
  if (!Game().WaitUntil(condition, maxSeconds)) throw std::runtime_error("What the test waited for did not happen");
}

void GameTest::WaitUntilShown(std::string_view path, double maxSeconds) {
  if (!Game().WaitUntil([path] { return IsShown(path); }, maxSeconds)) {
    throw std::runtime_error(std::string(path) + " did not appear");
  }
  Wait(kSettleSeconds);
}

void GameTest::Tap(std::string_view path) {
  Game().Tap(path);
  Wait(kSettleSeconds);
}

void GameTest::TapSwitchedOff(std::string_view path) {
  EXPECT_FALSE(Responds(path)) << path;
  // The tap goes to the pixel regardless, so that the test can show it has no effect.
  Game().TapAt(TapPixelOf(path));
}

bool GameTest::IsVideoShown() { return App::Get<LocalAdNetwork>().IsShowing(); }
// A tenth of a second beyond the ad's length counts as a full view; CloseVideoEarly() leaves after
// half a second.
void GameTest::WatchVideo() { CloseVideoAfter(LocalAdNetwork::kAdSeconds + 0.1); }
void GameTest::CloseVideoEarly() { CloseVideoAfter(kSettleSeconds); }

void GameTest::CloseVideoAfter(double seconds) {
  if (!Game().WaitUntil(IsVideoShown, 2)) throw std::runtime_error("No video appeared");
  Wait(seconds);
  const Handle<AdPlaceholder> placeholder = Scenes::Find<AdPlaceholder>();
  Tap(placeholder->m_closeBtn->Object().Path());
}

List<std::string> GameTest::TakeReports() {
  constexpr size_t kCommonParameters = 5;
  List<std::string> lines;
  for (const SentReport& report : ReportLog::Take()) {
    if (report.provider != "TDSDK") continue;
    std::string& line = lines.emplace_back(report.event);
    // Starting at index 5 leaves out the leading parameters, so a line holds the event's name and
    // its own values, and just the name when there are no others.
    for (size_t i = kCommonParameters; i < report.params.size(); ++i) line += " " + report.params[i].m_evtValue;
  }
  return lines;
}
