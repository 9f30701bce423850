#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

class LifecycleTest : public GameTest {
 protected:
  /// The reports of the app's opening and leaving, each with the seconds it measured.
  static List<std::string> TakeAppReports() {
    List<std::string> reports = TakeReports();
    std::erase_if(reports, [](const std::string& report) { return !report.starts_with("app_"); });
    return reports;
  }
};

TEST_F(LifecycleTest, LeavingAndComingBackAreReportedAndQuittingToo) {
  Launch();
  EXPECT_THAT(TakeAppReports(), ElementsAre("app_open"));
  Game().SetPaused(true);
  Game().MoveClock(600);
  Game().SetPaused(false);
  Game().MoveClock(5);
  Game().Quit();
  EXPECT_THAT(TakeAppReports(), ElementsAre(StartsWith("app_exit "), "app_open", "app_exit 5"));
}

}  // namespace
