/*
 * Plays the game at random through a Driver and throws at the first fault, naming the seed and the
 * latest actions. Play waits until the game is ready; each round then lets Act choose one action,
 * sometimes goes back to the hub, and ends with Check. The choices here all draw from the one
 * generator seeded in the constructor, so adding, removing or reordering a draw changes what a
 * given seed plays.
 */
#include "driver/monkey.h"

#include <fmt/format.h>

#include <stdexcept>

#include "driver/driver.h"
#include "driver/shown_items.h"
#include "driver/way_home.h"
#include "engine/app/screen.h"
#include "engine/core/number_text.h"
#include "engine/input/input.h"
#include "state/inventory/obj_bag.h"

namespace {

/// How many of the last actions a fault lists.
constexpr size_t kActionsRemembered = 12;
/// How often it checks that the hub can still be reached.
constexpr int kActionsBetweenHomeComings = 60;
constexpr std::string_view kKeys[] = {"Escape", "Space", "Return", "Backspace", "Tab", "Left", "Right",
                                      "Up",     "Down",  "a",      "d",         "w",   "s",    "1"};
constexpr std::string_view kTexts[] = {"Rex", "蛇王", "a b", "x1234567890123", "!!", "Ünïcødé"};

std::string DescribeScreen() {
  std::string text;
  for (const ShownItem& item : ListTappableItems()) text += " " + item.path;
  return text.empty() ? " nothing" : text;
}

}  // namespace

Monkey::Monkey(Driver& driver, int64_t seed) : m_driver(driver), m_seed(seed), m_random(seed) {}

void Monkey::Play(int actions) {
  if (!m_driver.WaitUntilReady()) Fail("The game never became ready");
  for (int i = 0; i < actions; ++i, ++m_actionsDone) {
    try {
      Act();
      // The count runs on across calls to Play. After Play(40), a second Play(40) goes home after
      // its 20th action, the 60th in all.
      if ((m_actionsDone + 1) % kActionsBetweenHomeComings == 0) GoHome();
    } catch (const std::logic_error& error) {
      // Only logic errors land here, which is how the driver refuses a call. Fail throws a runtime
      // error, so a fault reported by GoHome passes through unchanged.
      Fail(fmt::format("The driver refused: {}", error.what()));
    }
    Check();
  }
}

void Monkey::Act() {
  // The roll is 0 to 99 and each limit closes a band, so a band's width is its chance in percent:
  // 45 for a tap, 10 for a drag, 5 for a key. A roll of 98 kills the game.
  const int roll = m_random.Range(0, 100);
  if (roll < 45) return TapSomething();
  if (roll < 55) return DragSomewhere();
  if (roll < 60) return PressAKey();
  if (roll < 62) {
    const std::string_view text = kTexts[m_random.Range(0, std::size(kTexts))];
    // A keyboard sends text only while a field is being edited.
    if (!Input::WantsText()) return;
    Note(fmt::format("type {}", text));
    return m_driver.Type(std::string(text));
  }
  if (roll < 75) {
    const double seconds = m_random.Range(0.1f, 3.0f);
    Note(fmt::format("wait {:.1f}", seconds));
    return m_driver.Wait(seconds);
  }
  if (roll < 83) {
    const double seconds = m_random.Range(5.0f, 40.0f);
    Note(fmt::format("bot plays {:.0f} s", seconds));
    m_driver.SetBot(true);
    m_driver.Wait(seconds);
    return m_driver.SetBot(false);
  }
  if (roll < 87) {
    const double away = m_random.Range(1.0f, 900.0f);
    Note(fmt::format("pause for {:.0f} s", away));
    m_driver.SetPaused(true);
    m_driver.MoveClock(away);
    return m_driver.SetPaused(false);
  }
  if (roll < 93) return JumpTheClock();
  if (roll < 97) {
    Note("relaunch");
    m_driver.Relaunch();
  } else {
    Note("kill and relaunch");
    m_driver.KillAndRelaunch();
  }
  // Only the two relaunches get here, as the other branches return. Neither has run a frame yet.
  if (!m_driver.WaitUntilReady()) Fail("The game did not become ready after a launch");
}

void Monkey::TapSomething() {
  const List<ShownItem> items = ListTappableItems();
  // One tap in ten goes to a random pixel even when there are controls. With none listed, the
  // chance is not drawn at all.
  const bool anywhere = items.empty() || m_random.Range(0, 10) == 0;
  const Vec2 size = Screen::PixelSize();
  const ShownItem* item =
      anywhere ? nullptr : &items[static_cast<size_t>(m_random.Range(0, static_cast<int>(items.size())))];
  const Vec2 pixel = item ? *item->tapPixel : Vec2(m_random.Range(0.0f, size.x), m_random.Range(0.0f, size.y));
  const bool twice = m_random.Range(0, 6) == 0;
  if (item) m_controlsTapped.insert(item->path);
  Note(fmt::format("{} {} at {:.0f},{:.0f}", twice ? "double tap" : "tap", item ? item->path : "", pixel.x, pixel.y));
  m_driver.TapAt(pixel);
  // Uses the same pixel again, even if the first tap has changed what lies there.
  if (twice) m_driver.TapAt(pixel);
}

void Monkey::DragSomewhere() {
  const Vec2 size = Screen::PixelSize();
  const Vec2 from(m_random.Range(0.0f, size.x), m_random.Range(0.0f, size.y));
  const Vec2 to(m_random.Range(0.0f, size.x), m_random.Range(0.0f, size.y));
  const double seconds = m_random.Range(0.05f, 2.0f);
  Note(fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f} in {:.2f} s", from.x, from.y, to.x, to.y, seconds));
  m_driver.Drag(from, to, seconds);
}

void Monkey::PressAKey() {
  const std::string_view key = kKeys[m_random.Range(0, std::size(kKeys))];
  Note(fmt::format("key {}", key));
  m_driver.SetKey(key, true);
  m_driver.Wait(m_random.Range(0.0f, 0.5f));
  m_driver.SetKey(key, false);
}

void Monkey::JumpTheClock() {
  constexpr float kThreeDays = 3 * 24 * 3600;
  // One jump in three goes backwards, by up to 259200 s.
  const float seconds =
      m_random.Range(0, 3) == 0 ? -m_random.Range(1.0f, kThreeDays) : m_random.Range(1.0f, kThreeDays);
  Note(fmt::format("clock {:+.0f} s", seconds));
  m_driver.MoveClock(seconds);
  // Moving the clock runs no frame, so this gives the game 60 in which to meet the new time.
  m_driver.Wait(1);
}

void Monkey::GoHome() {
  Note("go home");
  m_driver.SetBot(false);
  if (!FindWayHome(m_driver, m_random)) Fail("There is no way back to the hub from:" + DescribeScreen());
  ++m_homeComings;
}

void Monkey::Check() {
  // Taking the errors empties the driver's list, so a later round does not report them again.
  const List<std::string> errors = m_driver.TakeErrors();
  if (!errors.empty()) Fail("The game logged: " + errors.front());
  const ObjBag& bag = PlayerBag();
  for (const Entries<ObjItem>* list : {&bag.items, &bag.storageItems, &bag.rewardItems}) {
    for (const auto& item : *list) {
      if (item->count < 0) Fail(fmt::format("Item {} counts {}", item->itemID, ToText(item->count)));
    }
  }
}

void Monkey::Fail(const std::string& what) const {
  std::string actions;
  for (const std::string& action : m_lastActions) actions += "\n  " + action;
  // The counter rises only after a whole round, so adding one numbers the action in progress from
  // 1.
  throw std::runtime_error(
      fmt::format("Seed {}, action {}: {}\nThe last actions:{}", m_seed, m_actionsDone + 1, what, actions));
}

void Monkey::Note(std::string action) {
  // Actions are noted before they are carried out, so the one that failed stands last. A 13th note
  // pushes out the first.
  if (m_lastActions.size() == kActionsRemembered) m_lastActions.pop_front();
  m_lastActions.push_back(std::move(action));
}
