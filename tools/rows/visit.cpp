#include "rows/visit.h"

#include <fmt/format.h>

#include <ctime>
#include <nlohmann/json.hpp>
#include <regex>
#include <stdexcept>

#include "driver/driver.h"
#include "driver/way_home.h"
#include "engine/draw/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "framework/save/game_saver.h"
#include "rows/play.h"
#include "support/temporary_folder.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// Launching

/// Launches a new record without the row and brings it to the level, as a new player meets the row's loss. A row that
/// the way there reads was lost only once the player had come that far: then the launch is on a new record that got
/// there with every row.
void LaunchNew(std::optional<Driver>& driver, const DriverOptions& options, const Start& start, Launched& launched) {
  if (!start.fromLevelRecord) {
    driver.emplace(options);
    try {
      driver->RelaunchAtLevel(kLevel);
      return;
    } catch (const std::invalid_argument&) {
      driver->Quit();
      driver.reset();
      fs::remove_all(options.app.dataFolder);
    }
  }
  launched.fromLevelRecord = true;
  fs::copy(start.records.newAtLevel, options.app.dataFolder, fs::copy_options::recursive);
  driver.emplace(options);
}

/// Launches the record of `start` on the data folder `data` and waits until the game is ready. On a failure the
/// driver may be left running, with the failure told in `launched`.
void Open(std::optional<Driver>& driver, const Start& start, const fs::path& data, Launched& launched) {
  DriverOptions options{.app = {.dataFolder = data, .tablesFolder = start.tables, .seed = 1}};
  if (start.kind == Kind::PlayedRecord) {
    fs::copy(start.records.played, data, fs::copy_options::recursive);
    options.now = start.records.playedEnd;
  }
  try {
    if (start.kind == Kind::NewRecord) {
      LaunchNew(driver, options, start, launched);
    } else {
      driver.emplace(options);
    }
    if (!driver->WaitUntilReady()) throw std::runtime_error("the game never stops loading");
    driver->Wait(1);
  } catch (const std::exception& error) {
    launched.setUpFailure = error.what();
  }
}

void Close(std::optional<Driver>& driver, Launched& launched) {
  if (!driver) return;
  launched.errors = driver->TakeErrors();
  driver->Quit();
}

// Looking

/// The hub's entries: its controls, less those that change nothing but the hub.
List<std::string> ListEntries() {
  static const std::set<std::string> kNotEntries = {"Play",    "Snake", "PreviousSkin", "NextSkin",
                                                    "Music",   "Sound", "Vibration",    "Joystick",
                                                    "SpeedUp", "Debug", "Toggle"};
  List<std::string> entries;
  for (const ShownItem& item : ListTappableItems()) {
    if (!kNotEntries.contains(LastName(item.path))) entries.push_back(item.path);
  }
  return entries;
}

void Look(Visit& visit, std::string name) { visit.screens.push_back({std::move(name), ListShownItems()}); }

constexpr std::string_view kTip = "Overlay/Tips/Tip";

void LookAtEntries(Driver& driver, Visit& visit) {
  for (const std::string& entry : ListEntries()) {
    const std::string name = LastName(entry);
    try {
      Step(driver, entry);
      driver.Wait(kSettle);
      Look(visit, name);
      // An entry that is not ready yet, as the online box, answers with a tip. One whose row is gone is not listed,
      // being hidden, and so neither a fault nor missed.
      if (IsHubShown() && !IsPathShown(kTip)) visit.stops.push_back(fmt::format("the {} entry opens nothing", name));
    } catch (const std::exception& error) {
      visit.stops.push_back(fmt::format("{}: {}", name, error.what()));
    }
    if (!GoHome(driver)) throw std::runtime_error(fmt::format("no way home from {}", name));
  }
}

/// The modes of the picker's cards that can be played, by their names.
List<std::string> ListOpenModes() {
  List<std::string> modes;
  for (const ShownItem& item : ListTappableItems()) {
    if (!item.path.ends_with("/Play") || PathEndsWith(item.path, "Home/Play")) continue;
    const std::string card = item.path.substr(0, item.path.rfind('/'));
    modes.push_back(LastName(card));
  }
  return modes;
}

void PlayEveryMode(Driver& driver, Visit& visit) {
  Step(driver, "Home/Play");
  Look(visit, "picker");
  const List<std::string> modes = ListOpenModes();
  if (modes.empty()) visit.stops.push_back("no mode can be played");
  for (const std::string& mode : modes) {
    try {
      if (!IsPathShown(fmt::format("{}/Play", mode))) Step(driver, "Home/Play");
      PlayMatch(driver, mode, kMatchSeconds);
    } catch (const std::exception& error) {
      visit.stops.push_back(error.what());
      if (!GoHome(driver)) throw std::runtime_error(fmt::format("no way home from the {} match", mode));
    }
  }
}

// Acting

/// The controls that leave a screen, or a popup on it, rather than act, by the last name of their path.
const std::set<std::string> kLeaving = {"Close", "CloseBoard", "CloseBubble", "Back",    "Exit",   "Home",
                                        "Quit",  "Skip",       "Later",       "Decline", "Cancel", "Done"};

/// The record as a save would hold it now: each item's count, and the other modules as they stand.
struct Snapshot {
  std::map<int, double> counts;
  /// Each module's JSON text.
  std::map<std::string, std::string> modules;

  bool operator==(const Snapshot&) const = default;
};

/// Takes out the times that count down whatever is pressed, as the online box's and the starter pack's.
void TakeOutCountdowns(Json& value) {
  if (value.is_array()) {
    for (Json& each : value) TakeOutCountdowns(each);
  }
  if (!value.is_object()) return;
  for (auto field = value.begin(); field != value.end();) {
    if (field.key().ends_with("emainder")) {
      field = value.erase(field);
    } else {
      TakeOutCountdowns(field.value());
      ++field;
    }
  }
}

/// A time to the nearest ten minutes: a launch that took a little longer on its way, as one that read a missing row,
/// sets its clocks a little later.
std::string RoundTime(const std::string& text) {
  std::tm time{};
  if (!strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &time)) return text;
  constexpr time_t kTenMinutes = 600;
  const time_t rounded = (timegm(&time) + kTenMinutes / 2) / kTenMinutes * kTenMinutes;
  return fmt::format("about {}", rounded);
}

/// Leaves out of a record what differs between launches by chance and not by loss: the times, to ten minutes, the
/// rivals that the league drew from the tables, whose draw goes otherwise when a row is missing, and the numbers of
/// references.
void LeaveOutChance(Json& value) {
  if (value.is_string()) value = RoundTime(value.get<std::string>());
  if (!value.is_structured()) return;
  if (value.is_object() && value.contains("rankingChart")) {
    Json& chart = value["rankingChart"];
    for (const char* rivals : {"items", "currentDanItems"}) chart.erase(rivals);
  }
  // The numbers that tie a reference to its object count the objects written before it.
  if (value.is_object()) {
    for (const char* reference : {"$id", "$ref"}) value.erase(reference);
  }
  for (Json& each : value) LeaveOutChance(each);
}

/// Puts each list in one order, so that a list that gained back an element at its end, as the bag's items do, reads as
/// the one that always had it.
void SortLists(Json& value) {
  if (!value.is_structured()) return;
  for (Json& each : value) SortLists(each);
  if (value.is_array()) {
    std::sort(value.begin(), value.end(), [](const Json& one, const Json& other) { return one.dump() < other.dump(); });
  }
}

Snapshot TakeSnapshot() {
  Json record = Json::parse(GameSaver::RecordJson());
  TakeOutCountdowns(record);
  Snapshot snapshot;
  for (const Json& item : record["bag"]["items"])
    snapshot.counts[item["itemID"].get<int>()] += item["count"].get<double>();
  // The clock moves them whatever is pressed.
  record.erase("exitTimeStamp");
  record["bag"].erase("nextRecordedTime");
  record["bag"].erase("items");
  for (const auto& [module, value] : record.items()) snapshot.modules[module] = value.dump();
  return snapshot;
}

void TellChange(const Snapshot& before, const Snapshot& after, Press& press) {
  std::map<int, double> counts = after.counts;
  for (const auto& [item, count] : before.counts) counts[item] -= count;
  for (const auto& [item, change] : counts) {
    if (change != 0) press.bag[item] = change;
  }
  for (const auto& [module, text] : after.modules) {
    const auto was = before.modules.find(module);
    if (was == before.modules.end() || was->second != text) press.modules.insert(module);
  }
}

std::optional<ShownItem> FindTappable(const std::string& path) {
  for (ShownItem& item : ListTappableItems()) {
    if (item.path == path) return std::move(item);
  }
  return std::nullopt;
}

/// Taps the control whose path ends so, when it would take the tap.
bool TapIfTappable(Driver& driver, std::string_view path) {
  const List<ShownItem> items = ListTappableItems();
  const auto found = std::ranges::find_if(items, [&](const ShownItem& item) { return PathEndsWith(item.path, path); });
  if (found == items.end()) return false;
  driver.TapAt(*found->tapPixel);
  driver.Wait(kSettle);
  return true;
}

bool IsAnyTappable(const List<std::string>& paths) {
  return std::ranges::any_of(ListTappableItems(), [&](const ShownItem& item) { return paths.Contains(item.path); });
}

/// Answers what a press brought up, a video, a checkout, a reward or a match, and waits until the screen is back
/// and the record rests.
void SeeThrough(Driver& driver, const List<std::string>& controls, Press& press) {
  std::optional<Snapshot> last;
  for (int second = 0; second < 12; ++second) {
    if (IsVideoShowing()) {
      WatchVideo(driver);
    } else if (IsMatchOn()) {
      PlayOn(driver, press.control, kMatchSeconds);
      press.playedMatch = true;
      return;
    } else if (!TapIfTappable(driver, kConfirm) && !TapIfTappable(driver, kCollect)) {
      Snapshot now = TakeSnapshot();
      if ((IsAnyTappable(controls) || IsHubShown()) && last == now) return;
      last = std::move(now);
      driver.Wait(1);
    }
  }
}

/// Closes what a press left over the screen, such as a popup of odds, by a control of its own.
void CloseLeftovers(Driver& driver, const List<std::string>& controls, const List<std::string>& ownWaysOut) {
  for (int tries = 0; tries < 3 && !IsAnyTappable(controls) && !IsHubShown(); ++tries) {
    const List<ShownItem> items = ListTappableItems();
    const auto out = std::ranges::find_if(items, [&](const ShownItem& item) {
      return kLeaving.contains(LastName(item.path)) && !ownWaysOut.Contains(item.path);
    });
    if (out == items.end()) break;
    driver.TapAt(*out->tapPixel);
    driver.Wait(kSettle);
  }
}

/// Every figure in `text`, as 350 in "x350" or 1200 in "1,200".
void AddFigures(const std::string& text, std::set<double>& figures) {
  static const std::regex kFigure("[0-9][0-9,]*");
  for (std::sregex_iterator found(text.begin(), text.end(), kFigure), end; found != end; ++found) {
    std::string digits = found->str();
    std::erase(digits, ',');
    figures.insert(std::stod(digits));
  }
}

/// The figures shown within `folder`, as a control's price among its labels.
std::set<double> FiguresWithin(const List<ShownItem>& items, const std::string& folder) {
  std::set<double> figures;
  for (const ShownItem& item : items) {
    if (IsWithin(item.path, folder)) AddFigures(item.text, figures);
  }
  return figures;
}

/// Whether `text` is the name of the place in a list at `place`, as "Day 2" of Day2.
bool NamesPlace(std::string text, const std::string& place) {
  std::erase(text, ' ');
  return text == LastName(place);
}

/// The tag that marks the cell of today's gift in a week of them.
constexpr std::string_view kTodayTag = "TODAY";

/// The figures of the gift in the cell that holds today's tag, the one that a claim gives. The cell's name, as
/// "Day 2" in Day2, counts no gift.
std::set<double> FiguresOfToday(const List<ShownItem>& items) {
  const auto today = std::ranges::find(items, kTodayTag, &ShownItem::text);
  if (today == items.end()) return {};
  const std::optional<std::string> cell = PlaceInList(today->path);
  if (!cell) return {};
  std::set<double> figures;
  for (const ShownItem& item : items) {
    if (IsWithin(item.path, *cell) && !NamesPlace(item.text, *cell)) AddFigures(item.text, figures);
  }
  return figures;
}

/// The sprites of the shown images within `object`, each after its path within it.
void AddPictures(const SceneObject& object, const std::string& within, std::string& shown) {
  if (!object.IsActiveInHierarchy()) return;
  const Image* image = object.Find<Image>();
  if (image && image->GetSprite()) shown += fmt::format("{}: {}\n", within, image->GetSprite()->Name());
  for (const SceneObject* child : object.Children()) AddPictures(*child, within + "/" + child->Name(), shown);
}

/// Each text and picture that the place in a list at `place` shows, by its path within the place. The place's own
/// name, as "Level 2" in Level2, is left out, so that two places that offer the same read the same.
std::string ShownWithin(const List<ShownItem>& items, const std::string& place) {
  std::string shown;
  for (const ShownItem& item : items) {
    if (IsWithin(item.path, place) && !NamesPlace(item.text, place)) {
      shown += fmt::format("{}: {}\n", item.path.substr(place.size()), item.text);
    }
  }
  try {
    AddPictures(ActiveObjectAt(place), "", shown);
  } catch (const std::runtime_error&) {
    // A place that two objects share shows its texts alone.
  }
  return shown;
}

/// Reads what the screen offers for a press of `control` before it is pressed.
void ReadOffer(const std::string& control, Press& press) {
  const List<ShownItem> items = ListShownItems();
  press.price = FiguresWithin(items, control.substr(0, control.rfind('/')));
  press.gift = FiguresOfToday(items);
  if (const std::optional<std::string> place = PlaceInList(control)) press.offer = ShownWithin(items, *place);
}

List<Press> PressEach(Driver& driver, const std::string& entry, const List<std::string>* only) {
  Step(driver, entry);
  // An entry that is not ready yet answers with a tip, and opens no screen to press on.
  if (IsHubShown()) return {};
  List<std::string> controls;
  List<std::string> waysOut;
  // Those scrolled out of sight too.
  for (const ShownItem& item : ListShownItems()) {
    if (item.isControl && item.responds) {
      (kLeaving.contains(LastName(item.path)) ? waysOut : controls).push_back(item.path);
    }
  }
  // Those that another launch pressed may lie out of sight here, where its screen did not.
  if (only) controls = *only;
  List<Press> presses;
  for (const std::string& control : controls) {
    if (IsHubShown()) Step(driver, entry);
    try {
      driver.ScrollTo(control);
    } catch (const std::exception&) {
      continue;
    }
    const std::optional<ShownItem> item = FindTappable(control);
    if (!item) continue;
    Press press{.control = control};
    ReadOffer(control, press);
    const Snapshot before = TakeSnapshot();
    driver.TapAt(*item->tapPixel);
    driver.Wait(kSettle);
    SeeThrough(driver, controls, press);
    press.leftPanelOpen = !press.playedMatch && !IsAnyTappable(controls) && !IsHubShown();
    TellChange(before, TakeSnapshot(), press);
    presses.push_back(std::move(press));
    CloseLeftovers(driver, controls, waysOut);
  }
  return presses;
}

}  // namespace

bool IsWithin(const std::string& path, const std::string& folder) { return path.starts_with(folder + "/"); }

std::optional<std::string> PlaceInList(const std::string& path) {
  static const std::regex kPlace("^(.*/[A-Za-z]+[0-9]{1,2})(/|$)");
  std::smatch found;
  if (!std::regex_search(path, found, kPlace)) return std::nullopt;
  return found[1].str();
}

Visit Tour(const Start& start) {
  Visit visit;
  const TemporaryFolder data;
  std::optional<Driver> driver;
  Open(driver, start, data.Path(), visit);
  if (!visit.setUpFailure) {
    try {
      if (!IsHubShown()) throw std::runtime_error("the hub does not come up");
      Look(visit, "hub");
      LookAtEntries(*driver, visit);
      PlayEveryMode(*driver, visit);
    } catch (const std::exception& error) {
      visit.stops.push_back(error.what());
    }
  }
  Close(driver, visit);
  return visit;
}

Acting Act(const Start& start, const std::string& screen, const List<std::string>* only) {
  Acting acting;
  const TemporaryFolder data;
  std::optional<Driver> driver;
  Open(driver, start, data.Path(), acting);
  if (!acting.setUpFailure) {
    const List<std::string> entries = ListEntries();
    const auto entry = std::ranges::find_if(entries, [&](const std::string& path) { return LastName(path) == screen; });
    try {
      if (entry != entries.end()) acting.presses = PressEach(*driver, *entry, only);
    } catch (const std::exception& error) {
      acting.setUpFailure = fmt::format("pressing on {}: {}", screen, error.what());
    }
  }
  Close(driver, acting);
  return acting;
}

List<std::string> ListPressed(const Acting& acting) {
  List<std::string> controls;
  for (const Press& press : acting.presses) controls.push_back(press.control);
  return controls;
}

Kept Relaunch(const Start& start) {
  Kept kept;
  const TemporaryFolder data;
  // A folder of its own, emptied to put the row back.
  const TemporaryFolder tables;
  if (!start.tables.empty()) fs::copy(start.tables, tables.Path(), fs::copy_options::recursive);
  std::optional<Driver> driver;
  Open(driver, {start.kind, start.records, tables.Path(), start.fromLevelRecord}, data.Path(), kept);
  if (!kept.setUpFailure) {
    try {
      for (const fs::directory_entry& table : fs::directory_iterator(tables.Path())) fs::remove(table.path());
      driver->Relaunch();
      if (!driver->WaitUntilReady()) throw std::runtime_error("with the row back, the game never stops loading");
      driver->Wait(1);
      Json record = Json::parse(GameSaver::RecordJson());
      record.erase("exitTimeStamp");
      LeaveOutChance(record);
      TakeOutCountdowns(record);
      SortLists(record);
      kept.record = record.dump();
    } catch (const std::exception& error) {
      kept.setUpFailure = error.what();
    }
  }
  Close(driver, kept);
  return kept;
}
