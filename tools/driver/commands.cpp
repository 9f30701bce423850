/*
 * Turns one line of text into an action on the Driver and one line of JSON. RunCommand builds a
 * Call, and Dispatch finds the command in `kCommands`, checks the number of its words and runs its
 * handler. The handler takes its arguments from the front of `words` and may add to `answer`,
 * which starts as a success. Failures are thrown: RunCommand catches them and replaces the whole
 * answer, so no half-filled one gets out. A command's form gives its name, its argument count and
 * its help, so it must agree with what the handler reads.
 */
#include "driver/commands.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

#include "arena/field/food.h"
#include "arena/match/snake_manager.h"
#include "arena/player/snake_player.h"
#include "arena/world/camera_move.h"
#include "driver/arena_view.h"
#include "driver/driver.h"
#include "driver/monkey.h"
#include "driver/shown_items.h"
#include "engine/app/screen.h"
#include "engine/core/number_text.h"
#include "framework/events/event_manager.h"
#include "framework/events/events.h"
#include "framework/save/game_saver.h"
#include "framework/text/enum_names.h"
#include "services/local/report_log.h"
#include "state/inventory/obj_bag.h"
#include "state/obj_player.h"
#include "state/progress/obj_achievement.h"

namespace {

using Json = nlohmann::ordered_json;

/// A day of game time, the longest that one command may run.
constexpr double kLongestSeconds = 24 * 60 * 60;
/// How far the wall clock may move at once, either way: ten years.
constexpr double kFarthestClockMove = 10 * 365.25 * kLongestSeconds;
/// Fingers 0 to 9.
constexpr int kFingers = 10;
/// The most that `give` adds or takes at once.
constexpr int kMostGiven = 1'000'000'000;
/// The most actions that one `monkey` plays.
constexpr int kMostActions = 100'000;

/// The words of a line, taken from the front. One that is missing, of the wrong kind or out of its range throws.
class Words {
 public:
  // Keeps a view, not a copy, so the text must outlive this object and every word taken from it.
  explicit Words(std::string_view line) : m_rest(Trimmed(line)) {}

  bool AtEnd() const { return m_rest.empty(); }
  /// All that is left, blanks included.
  std::string_view Rest() { return Take(m_rest.size()); }
  // The last word has no blank after it; the search then gives npos, which min() turns into all
  // that is left. At the end the word is empty.
  std::string_view Word() { return Take(std::min(m_rest.find_first_of(" \t"), m_rest.size())); }

  double Number(double least, double most) {
    const std::string_view word = Word();
    const std::optional<double> number = ParseDouble(word);
    // NaN has to be refused here, as both comparisons below are false for it and would let it
    // through.
    if (!number || !std::isfinite(*number)) Refuse(word, "a number");
    if (*number < least || *number > most) Refuse(word, fmt::format("from {} to {}", ToText(least), ToText(most)));
    return *number;
  }

  int Integer(int least = std::numeric_limits<int>::min(), int most = std::numeric_limits<int>::max()) {
    const std::string_view word = Word();
    // Read as a double, so that one too large for any integer is still told apart from one that is no number at all,
    // but only once it is written in digits: "1e3" and "0x10" are numbers, yet no one writes a count so.
    const std::optional<double> number = IsWrittenInDigits(word) ? ParseDouble(word) : std::nullopt;
    if (!number) Refuse(word, "a whole number");
    // Compared while still a double, because casting one that does not fit an int is undefined.
    if (*number < least || *number > most) Refuse(word, fmt::format("from {} to {}", least, most));
    return static_cast<int>(*number);
  }

  double Seconds() { return Number(0, kLongestSeconds); }

  /// On the screen, from its top left pixel to its bottom right one.
  Vec2 Pixel() {
    const Vec2 size = Screen::PixelSize();
    const double x = Number(0, size.x - 1);
    // Positions count from 0, so on a screen 1280 wide the last x is 1279.
    return {x, Number(0, size.y - 1)};
  }

  /// True for `yes`, false for `no`.
  bool Choice(std::string_view yes, std::string_view no) {
    const std::string_view word = Word();
    if (word != yes && word != no) Refuse(word, fmt::format("{} or {}", yes, no));
    return word == yes;
  }

  int Count() const {
    int count = 0;
    // Walks a copy, so the caller's words are still there to be read.
    for (Words rest = *this; !rest.AtEnd(); rest.Word()) ++count;
    return count;
  }

 private:
  static bool IsWrittenInDigits(std::string_view word) {
    // Only one sign is dropped, so "+-5" fails on its second sign, and a sign alone fails as
    // empty.
    if (word.starts_with('-') || word.starts_with('+')) word.remove_prefix(1);
    return !word.empty() && std::ranges::all_of(word, [](char letter) { return letter >= '0' && letter <= '9'; });
  }

  [[noreturn]] static void Refuse(std::string_view word, std::string_view wanted) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", word, wanted));
  }

  std::string_view Take(size_t length) {
    const std::string_view taken = m_rest.substr(0, length);
    // Trimmed after each take, so that the next word starts at once and AtEnd is not misled by
    // trailing blanks.
    m_rest = Trimmed(m_rest.substr(length));
    return taken;
  }

  std::string_view m_rest;
};

/// A control byte would end the error that quotes it, or reach a text as a key that no keyboard has. Tabs part words.
void RefuseControlBytes(std::string_view line) {
  // Taken as unsigned, or the bytes of a UTF-8 letter could be negative and pass for control
  // bytes.
  const auto isControl = [](unsigned char byte) { return (byte < ' ' && byte != '\t') || byte == 0x7F; };
  const auto control = std::ranges::find_if(line, isControl);
  if (control == line.end()) return;
  throw std::invalid_argument(fmt::format("The line holds the control byte 0x{:02X}, at column {}",
                                          static_cast<unsigned char>(*control), control - line.begin() + 1));
}

/// One command being carried out.
struct Call {
  // Not owned: a call lasts for one line, while the driver goes on to the next.
  Driver& driver;
  Words words;
  Json answer;
};

int Finger(Call& call) { return call.words.Integer(0, kFingers - 1); }

void Press(Call& call) {
  // Read in a statement of its own: the order in which a call's arguments are evaluated is
  // unspecified, so the finger and the pixel could otherwise take each other's words.
  const int finger = Finger(call);
  call.driver.Press(finger, call.words.Pixel());
}

void Move(Call& call) {
  const int finger = Finger(call);
  call.driver.Move(finger, call.words.Pixel());
}

void Drag(Call& call) {
  // Both ends are read before anything is dragged, so a bad second point leaves the game
  // untouched.
  const Vec2 from = call.words.Pixel();
  const Vec2 to = call.words.Pixel();
  // Without a time, the driver's own default applies.
  call.words.AtEnd() ? call.driver.Drag(from, to) : call.driver.Drag(from, to, call.words.Seconds());
}

void SetKey(Call& call) {
  const std::string_view name = call.words.Word();
  call.driver.SetKey(name, call.words.Choice("down", "up"));
}

/// Runs what a command does to the game. The game goes on past a handler that fails, as it does past any callback, but
/// the answer must not read as if what was asked had been taken.
void FailOnNewError(Call& call, std::string_view what, const std::function<void()>& act) {
  // Counted first, so that errors logged before this command are not blamed on it.
  const size_t errorsBefore = call.driver.ErrorCount();
  act();
  if (const std::optional<std::string> error = call.driver.FirstErrorSince(errorsBefore)) {
    throw std::runtime_error(fmt::format("{}: {}", what, *error));
  }
}

void RaiseEvent(Call& call) {
  const int key = call.words.Integer();
  // An absent parameter is kept apart from 0: "raise 5 0" raises event 5 with the value 0, "raise
  // 5" raises it with none.
  const std::optional<int> parameter = call.words.AtEnd() ? std::nullopt : std::optional(call.words.Integer());
  const Handle<EventManager> bus = EventManager::Instance();
  if (!bus) throw std::logic_error("The game has quit");
  // A number that nothing listens for is a mistake, not an event that happens to change nothing.
  if (!bus->HasListeners(key)) throw std::invalid_argument(fmt::format("Nothing listens for event {}", key));
  // Tests whether a parameter was given, not whether it differs from 0.
  FailOnNewError(call, "A listener failed", [&] { parameter ? Raise(key, *parameter) : Raise(key); });
}

void Give(Call& call) {
  ObjItem& item = PlayerBag().Item(call.words.Integer());
  // The range is the same on both sides, so the negation below cannot overflow.
  const int count = call.words.Integer(-kMostGiven, kMostGiven);
  if (count >= 0) return item.Add(count);
  // Taking too many is an error that tells how many there are: with 3 in the bag, "-5" is refused.
  if (!item.Reduce(-count)) throw std::out_of_range("The player has only " + ToText(item.count));
}

void SetAdsFailing(Call& call) {
  const bool isLoad = call.words.Choice("load", "show");
  const bool fail = call.words.Choice("fail", "work");
  // Each kind of failure has its own switch, so setting one leaves the other as it was.
  isLoad ? call.driver.SetAdLoadsFail(fail) : call.driver.SetAdShowsFail(fail);
}

void PlayAtRandom(Call& call) {
  const int actions = call.words.Integer(0, kMostActions);
  // Without a seed it is 1, so the same monkey starts again each time.
  const int64_t seed = call.words.AtEnd() ? 1 : call.words.Integer();
  Monkey monkey(call.driver, seed);
  // The counts below are read only once the actions are over; if playing throws, the answer holds
  // just the error.
  monkey.Play(actions);
  call.answer["homeComings"] = monkey.HomeComings();
  call.answer["controlsTapped"] = monkey.ControlsTapped();
}

void ListUi(Call& call) {
  Json& items = call.answer["items"] = Json::array();
  for (const ShownItem& item : ListShownItems()) {
    // The corners are rounded before the size is taken from them, so items that share an edge
    // still meet: edges at 10.4 and 20.6 give x 10 and width 11.
    const glm::ivec2 min = glm::round(item.pixels.min);
    const glm::ivec2 max = glm::round(item.pixels.max);
    Json& shown = items.emplace_back(Json{{"path", item.path},
                                          {"kind", item.isControl ? "control" : "text"},
                                          {"rect", {min.x, min.y, max.x - min.x, max.y - min.y}},
                                          {"text", item.text},
                                          {"reachable", item.tapPixel.has_value()},
                                          {"responds", item.responds},
                                          {"overflows", item.overflows}});
    // Rounded to one decimal, and left out altogether for an item without a size.
    if (item.size) shown["size"] = std::round(*item.size * 10) / 10;
  }
}

Json DescribeSnake(const SnakeBase& snake, const Bounds& view) {
  const Vec2 head = snake.GetHeadParentPos();
  return {{"id", snake.m_snakeID},
          {"x", head.x},
          {"y", head.y},
          {"heading", snake.CurrentHeading()},
          {"score", snake.m_foodScore},
          {"segments", snake.Segments().Count()},
          {"dead", snake.m_isDead},
          {"team", EnumName(snake.m_teamType)},
          {"skin", snake.m_skinID},
          {"inView", IsInView(snake, view)}};
}

/// The levels that the table has. A launch that logs errors has failed, even when the hub comes up.
void RelaunchAtLevel(Call& call) {
  // The upper limit comes from the save as it is before the relaunch. The record is fetched again
  // afterwards, since what was read here describes the earlier run.
  const int level = call.words.Integer(1, GameSaver::Record().achievement->m_maxLv);
  const size_t errorsBefore = call.driver.ErrorCount();
  call.driver.RelaunchAtLevel(level);
  if (const std::optional<std::string> error = call.driver.FirstErrorSince(errorsBefore)) {
    throw std::runtime_error("The relaunch failed: " + *error);
  }
  // A launch may log nothing and still be stuck, so readiness is checked apart from the errors.
  if (!Driver::IsReady()) throw std::runtime_error("The relaunch failed: the game takes no taps");
  const int reached = GameSaver::Record().achievement->m_level;
  // Confirms the result from the record itself, not from the relaunch having returned.
  if (reached != level)
    throw std::runtime_error(fmt::format("The relaunch failed: the player is at level {}", reached));
}

void DescribeArena(Call& call) {
  const SnakeManager* match = FindMatch();
  if (!match) throw std::logic_error("The arena has not loaded yet");
  const Bounds view = ViewBounds();
  const List<Food*> foods = ListFoods();
  // One zone, one view and one list of foods serve the whole answer, so its parts describe the
  // same moment.
  const std::optional<Disc> zone = FindSafeZone();
  Json snakes = Json::array();
  for (const SnakeBase* snake : ListSnakes(*match)) snakes.push_back(DescribeSnake(*snake, view));
  // The zone's key is there even when there is no zone; its value is then null.
  call.answer.update({
      {"mode", EnumName(match->m_currentGameMode)},
      {"playing", match->m_isGaming},
      {"over", match->m_isGameOver},
      {"stopped", match->m_isGamePause},
      {"alive", match->m_aliveSnakeSum},
      {"foods", foods.Count()},
      {"foodsInView", CountFoodsIn(foods, view)},
      {"zone", zone ? Json{{"x", zone->center.x}, {"y", zone->center.y}, {"radius", zone->radius}} : Json()},
      {"snakes", snakes},
  });
}

void ListReports(Call& call) {
  Json& reports = call.answer["reports"] = Json::array();
  // Taking the reports removes them from the log, so the next call lists only newer ones.
  for (const SentReport& report : ReportLog::Take()) {
    Json params = Json::array();
    for (const CustomEventArgs& param : report.params) {
      // Pairs in an array, not an object, so that a repeated key keeps all its values and their
      // order.
      params.push_back(Json::array({param.m_evtKey, param.m_evtValue}));
    }
    reports.push_back({{"provider", report.provider}, {"event", report.event}, {"params", params}});
  }
}

struct Command {
  /// The name, then a word for each argument. One in brackets may be left out; one with "..." may hold blanks.
  std::string_view form;
  // Shown by DescribeCommands beside the form; nothing is parsed from it.
  std::string_view help;
  void (*run)(Call&);

  std::string_view Name() const { return Words(form).Word(); }
  // Counts the form's own words: "drag X Y X2 Y2 [S]" takes 4 or 5 arguments, and "tap PATH..."
  // takes one or more. Only one optional word is allowed for, and it has to come last.
  // Alternatives such as "on|off" are written without blanks, so they count as one word.
  bool Takes(int argumentCount) const {
    const int most = Words(form).Count() - 1;
    const int least = form.ends_with("]") ? most - 1 : most;
    return argumentCount >= least && (argumentCount <= most || form.ends_with("..."));
  }
};

// Handlers are plain function pointers, so a lambda here must capture nothing. Choice is true for
// its first word, which need not be the first in the form: `network` lists "offline" first but
// asks for "online".
constexpr Command kCommands[] = {
    {"wait S", "runs S seconds at 60 frames a second", [](Call& c) { c.driver.Wait(c.words.Seconds()); }},
    {"clock S", "moves the wall clock alone, forward or back",
     [](Call& c) { c.driver.MoveClock(c.words.Number(-kFarthestClockMove, kFarthestClockMove)); }},
    {"tap PATH...", "taps the shown control whose path ends in PATH",
     [](Call& c) { FailOnNewError(c, "The tap's handler failed", [&] { c.driver.Tap(c.words.Rest()); }); }},
    {"scroll PATH...", "scrolls an object into view", [](Call& c) { c.driver.ScrollTo(c.words.Rest()); }},
    {"press F X Y", "puts finger F down, in pixels from the top left", Press},
    {"move F X Y", "moves finger F", Move},
    {"release F", "lifts finger F", [](Call& c) { c.driver.Release(Finger(c)); }},
    {"drag X Y X2 Y2 [S]", "drags a finger, in half a second or in S", Drag},
    {"key NAME down|up", "presses or lets go of a key", SetKey},
    {"type TEXT...", "types into the field being edited", [](Call& c) { c.driver.Type(std::string(c.words.Rest())); }},
    {"bot on|off", "lets a fair player steer", [](Call& c) { c.driver.SetBot(c.words.Choice("on", "off")); }},
    {"pause", "as minimising the window does", [](Call& c) { c.driver.SetPaused(true); }},
    {"resume", "as restoring it does", [](Call& c) { c.driver.SetPaused(false); }},
    {"quit", "as closing it does", [](Call& c) { c.driver.Quit(); }},
    {"relaunch", "quits and starts again, on the same data and clock", [](Call& c) { c.driver.Relaunch(); }},
    {"kill", "ends the game as a crash does, losing what it has not saved, and starts it again on the same data",
     [](Call& c) { c.driver.KillAndRelaunch(); }},
    {"level N", "relaunches into the hub at level N, as a player who has played up to it", RelaunchAtLevel},
    {"give ITEM COUNT", "adds to an item of the bag, or takes from it", Give},
    {"raise EVENT [INT]", "raises the event of that number", RaiseEvent},
    {"ads load|show fail|work", "makes every ad fail to load or to show, or work again, from now on", SetAdsFailing},
    {"network offline|online", "takes the device off the network or back on; the game looks every 10 s",
     [](Call& c) { c.driver.SetOnline(c.words.Choice("online", "offline")); }},
    {"monkey N [SEED]", "plays N random actions, checking for errors, negative counts and a way home", PlayAtRandom},
    {"ui",
     "lists the texts and controls that a player sees, the world's texts too; a text's size is its font's drawn height "
     "in pixels",
     ListUi},
    {"arena", "describes the match and its snakes, the player's first", DescribeArena},
    {"save", "saves now, as the game does from time to time", [](Call& c) { c.driver.Save(); }},
    {"record", "gives the save's JSON text", [](Call& c) { c.answer["json"] = GameSaver::RecordJson(); }},
    {"reports", "lists the analytics reports since last asked", ListReports},
    {"errors", "lists the errors since last asked", [](Call& c) { c.answer["errors"] = c.driver.TakeErrors(); }},
    {"shot FILE...", "draws one frame into a PNG file", [](Call& c) { c.driver.Shot(c.words.Rest()); }},
};

void Dispatch(Call& call, std::string_view line) {
  RefuseControlBytes(Trimmed(line));  // A line may end as a Windows file ends it.
  const std::string_view name = call.words.Word();
  // Names are compared whole and case counts: "Tap" or "ta" finds nothing.
  const auto command = std::ranges::find(kCommands, name, &Command::Name);
  if (command == std::end(kCommands)) throw std::invalid_argument(fmt::format("There is no command \"{}\"", name));
  // Checked before the handler runs, so a missing or extra word is refused with the form before
  // the game is touched.
  if (!command->Takes(call.words.Count())) throw std::invalid_argument(fmt::format("Usage: {}", command->form));
  command->run(call);
}

}  // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
  // The answer keeps the order of its keys, so "ok" comes first and the handler's own follow.
  Call call{driver, Words(line), {{"ok", true}}};
  try {
    Dispatch(call, line);
  } catch (const std::exception& error) {
    // Assigned, not added to, so whatever the handler had already put in is dropped.
    call.answer = {{"ok", false}, {"error", error.what()}};
  }
  // An indent of -1 keeps the JSON on one line, and line breaks within texts are escaped. Bytes
  // that are not valid UTF-8 are replaced; by default the dump would throw, and here that would be
  // outside the try.
  return call.answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string DescribeCommands() {
  constexpr size_t kGap = 2;
  // The longest form sets the column, so each help text starts two blanks after where that form
  // ends.
  const size_t width = std::ranges::max(kCommands, {}, [](const Command& c) { return c.form.size(); }).form.size();
  std::string text;
  for (const Command& command : kCommands) {
    text += fmt::format("  {:<{}}{}\n", command.form, width + kGap, command.help);
  }
  return text;
}
