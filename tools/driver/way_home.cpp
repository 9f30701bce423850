/*
 * Finds a way back to the hub by tapping, one step at a time, a random control whose name suggests
 * leaving or going on. The screen is read afresh at each step, since a tap may have changed it.
 */
#include "driver/way_home.h"

#include "driver/driver.h"
#include "driver/shown_items.h"

namespace {

/// The controls that a lost player tries, by the last name of their path.
constexpr std::string_view kWaysBack[] = {"Close", "CloseBoard", "CloseBubble", "Back",    "Exit",   "Home",
                                          "Quit",  "Skip",       "Continue",    "Collect", "Claim",  "Okay",
                                          "Done",  "Later",      "Decline",     "Cancel",  "Confirm"};

// Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole path is the name.
std::string_view LastName(std::string_view path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

bool IsHubShown() {
  return std::ranges::any_of(ListTappableItems(),
                             [](const ShownItem& item) { return PathEndsWith(item.path, "Home/Play"); });
}

bool FindWayHome(Driver& driver, RandomGenerator& random, int mostSteps) {
  for (int step = 0; step < mostSteps; ++step) {
    if (IsHubShown()) return true;
    List<ShownItem> ways = ListTappableItems();
    std::erase_if(ways, [](const ShownItem& item) {
      return std::ranges::find(kWaysBack, LastName(item.path)) == std::end(kWaysBack);
    });
    if (ways.empty()) {
      // Waiting uses up a step too, so a screen that never offers a way out still ends the loop.
      driver.Wait(1);
      continue;
    }
    driver.TapAt(*ways[static_cast<size_t>(random.Range(0, static_cast<int>(ways.size())))].tapPixel);
    driver.Wait(0.5);
  }
  // The last step may have brought the hub back, and the loop has not looked since.
  return IsHubShown();
}
