// Leaves out each row of every table in turn and, on a new record at level 12 and on one that has played every
// module, launches, opens every hub entry and the mode picker, and plays a short match. Prints each row whose absence
// stops a screen, shows a blank cell that still takes taps, or logs more than two lines or one that does not name the
// row; then the figures.

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>

#include "arena/match/snake_manager.h"
#include "arena/player/snake_player.h"
#include "data/all_tables.h"
#include "driver/driver.h"
#include "driver/shown_items.h"
#include "driver/way_home.h"
#include "engine/core/number_text.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "services/local/ad_placeholder.h"
#include "services/local/local_ad_network.h"
#include "state/inventory/obj_bag.h"
#include "support/table_cut.h"
#include "support/temporary_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLevel = 12;
constexpr double kSettle = 0.5;
constexpr double kMatchSeconds = 3;
/// A row may cost its own cell one line, and the screen that reads it one more.
constexpr int kMostLines = 2;

struct Row {
  std::string table;
  int id = 0;
};

enum class Kind { NewRecord, PlayedRecord };
constexpr Kind kKinds[] = {Kind::NewRecord, Kind::PlayedRecord};
std::string_view NameOf(Kind kind) { return kind == Kind::NewRecord ? "new" : "played"; }

struct Options {
  int jobs = 6;
  std::optional<std::string> table;
  std::optional<int> row;
  std::optional<Kind> record;
};

// The tables

List<Row> ListRows(const Options& options) {
  List<Row> rows;
  LoadedTables::ForEach([&]<class Record>(const Record& /*blank*/) {
    if (options.table && *options.table != Record::kTable) return;
    const Table<Record> table = ReadBuiltTable<Record>();
    for (const int id : table.Keys()) {
      if (!options.row || *options.row == id) rows.push_back({std::string(Record::kTable), id});
    }
  });
  return rows;
}

void WriteCut(const fs::path& folder, const Row& row) {
  LoadedTables::ForEach([&]<class Record>(const Record& /*blank*/) {
    if (row.table == Record::kTable) WriteTableWithout<Record>(folder, row.id);
  });
}

// Playing

SnakeManager& Match() { return *SnakeManager::Instance(); }

void Step(Driver& driver, std::string_view path) {
  driver.Tap(path);
  driver.Wait(kSettle);
}

void WatchVideo(Driver& driver) {
  if (!driver.WaitUntil([] { return App::Get<LocalAdNetwork>().IsShowing(); }, 2)) {
    throw std::runtime_error("no video appeared");
  }
  driver.Wait(LocalAdNetwork::kAdSeconds + 0.1);
  Step(driver, Scenes::Find<AdPlaceholder>()->m_closeBtn->Object().Path());
}

bool GoHome(Driver& driver) {
  RandomGenerator random(1);
  return FindWayHome(driver, random, 60);
}

/// From the mode picker's card `card`: plays `seconds` with the bot, then crashes and goes home.
void PlayMatch(Driver& driver, std::string_view card, double seconds) {
  Step(driver, fmt::format("{}/Play", card));
  if (!driver.WaitUntil([] { return Match().m_isGaming && !Match().m_isGamePause; }, 20)) {
    throw std::runtime_error(fmt::format("the {} match does not begin", card));
  }
  driver.SetBot(true);
  driver.Wait(seconds);
  driver.SetBot(false);
  SnakePlayer& player = *Match().m_snakePlayer;
  if (!driver.WaitUntil([&] { return player.m_isDead || player.CanDie(); }, 10)) {
    throw std::runtime_error("the snake cannot die");
  }
  if (!player.m_isDead) player.Dead();
  if (!GoHome(driver)) throw std::runtime_error(fmt::format("no way home from the {} match", card));
}

// The played record

/// Taps a path, or one of: "video" watches the video that is up, "wait N" runs N seconds, "match CARD" plays.
using Script = List<std::string>;

const std::pair<std::string_view, Script> kModules[] = {
    {"sign-in", {"SignInEntry/SignIn", "Claim"}},
    {"wheel", {"SpinEntry/Spin", "FreeWheel/Spin", "wait 8", "VideoWheel/Spin", "video", "wait 8"}},
    {"slots", {"SlotsEntry/Slots", "FreeSpin", "wait 8", "CoinSpin", "wait 8", "VideoSpin", "video", "wait 8"}},
    {"online box", {"wait 65", "ChestEntry/Chest"}},
    {"starter challenge", {"ChallengeEntry/Challenge", "Ladder/Level1", "Actions/Video", "video"}},
    {"score bonus", {"BonusEntry/Bonus", "ScoreBonusPopUp/Frame/Actions/Video", "video"}},
    {"starter pack", {"NewcomerEntry/Newcomer", "Goods/Buy", "Checkout/Frame/Actions/Confirm"}},
    {"shop", {"ShopEntry/Shop", "LuckyBag/Free", "Offer7030101/Buy", "Offer7030201/Video", "video"}},
    {"coin pack", {"ShopEntry/Shop", "Pack70102/Buy", "Checkout/Frame/Actions/Confirm"}},
    {"room", {"RoomEntry/Room", "Room/Decorate", "Rug/Choices/Controls/Buy", "WayBack/Done"}},
    {"skins",
     {"ClosetEntry/Closet", "Skin4020206", "Stage/Actions/Buy", "Actions/Wear", "Skin4020211", "Stage/Actions/Video",
      "video", "Actions/Wear"}},
    {"boosts", {"ClosetEntry/Closet", "Tabs/Upgrades", "Boost4070300/Buy", "Boost4070100/Buy"}},
    {"floors", {"ClosetEntry/Closet", "Tabs/Floors", "Floor4", "video"}},
    {"profile", {"Home/Profile", "Player/Avatar"}},
    {"league", {"LeagueEntry/League", "match Standing"}},
    {"zoo race", {"RaceEntry/Race", "match Board/Actions"}},
    {"endless", {"Home/Play", "match Endless"}},
    {"time", {"Home/Play", "match Time"}},
    {"ranking", {"Home/Play", "match Ranking"}},
    {"team", {"Home/Play", "match Team"}},
    {"speed", {"Home/Play", "match Speed"}},
    {"awards", {"AwardsEntry/Awards", "Award1/Claim", "Award3/Claim"}},
};

void RunScript(Driver& driver, const Script& script) {
  constexpr std::string_view kCollect = "RewardPopUp/Frame/Actions/Collect";
  for (const std::string& step : script) {
    // A reward shows on top of the screen that gave it.
    if (IsPathShown(kCollect)) Step(driver, kCollect);
    if (step == "video") {
      WatchVideo(driver);
    } else if (step.starts_with("wait ")) {
      driver.Wait(std::stod(step.substr(5)));
    } else if (step.starts_with("match ")) {
      PlayMatch(driver, step.substr(6), 20);
    } else {
      driver.ScrollTo(step);
      Step(driver, step);
    }
  }
}

/// Plays every module once into `dataFolder`, with a purse that buys what it tries. Gives the clock at the end.
DateTime BuildPlayedRecord(const fs::path& dataFolder) {
  Driver driver({.app = {.dataFolder = dataFolder, .seed = 1}});
  driver.RelaunchAtLevel(kLevel);
  driver.RelaunchWithRecord([] {
    PlayerBag().Item(GameConsts::Coin).Add(50000);
    PlayerBag().Item(GameConsts::Star).Add(50);
  });
  driver.WaitUntilReady();
  for (const auto& [name, script] : kModules) {
    try {
      RunScript(driver, script);
    } catch (const std::exception& error) {
      fmt::print(stderr, "the played record: {} went only part of the way: {}\n", name, error.what());
    }
    if (!GoHome(driver)) throw std::runtime_error(fmt::format("the played record: no way home after {}", name));
  }
  for (const std::string& error : driver.TakeErrors()) fmt::print(stderr, "the played record logged: {}\n", error);
  const DateTime end = DateTime::Now();
  driver.Quit();
  return end;
}

/// A new record brought to the level with every row, into `dataFolder`, for a row that the way to it reads.
void BuildNewRecord(const fs::path& dataFolder) {
  Driver driver({.app = {.dataFolder = dataFolder, .seed = 1}});
  driver.RelaunchAtLevel(kLevel);
  driver.Quit();
}

// One launch, and what it met

struct Screen {
  std::string name;
  List<ShownItem> items;
};

struct Visit {
  List<Screen> screens;
  /// What could not be done, as a player would say it.
  List<std::string> stops;
  /// Set when the record could not be loaded at all.
  std::optional<std::string> setUpFailure;
  List<std::string> errors;
};

std::string LastName(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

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

void Tour(Driver& driver, Visit& visit) {
  if (!IsHubShown()) {
    visit.stops.push_back("the hub does not come up");
    return;
  }
  Look(visit, "hub");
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
    if (!GoHome(driver)) {
      visit.stops.push_back(fmt::format("no way home from {}", name));
      return;
    }
  }
  try {
    Step(driver, "Home/Play");
    Look(visit, "picker");
    // The endless mode, or the first that can be played when its row is the one left out.
    List<std::string> cards;
    for (const ShownItem& item : ListTappableItems()) {
      if (item.path.ends_with("/Play") && !PathEndsWith(item.path, "Home/Play")) cards.push_back(item.path);
    }
    if (cards.empty()) {
      visit.stops.push_back("no mode can be played");
      return;
    }
    const auto endless =
        std::ranges::find_if(cards, [](const std::string& card) { return PathEndsWith(card, "Endless/Play"); });
    const std::string& card = endless == cards.end() ? cards.front() : *endless;
    PlayMatch(driver, LastName(card.substr(0, card.rfind('/'))), kMatchSeconds);
  } catch (const std::exception& error) {
    visit.stops.push_back(error.what());
  }
}

/// The records that the launches begin from.
struct Records {
  fs::path played;
  /// The clock at the end of its play, at which each launch on it begins.
  DateTime playedEnd;
  /// A new record at the level, built with every row.
  fs::path newAtLevel;
};

/// Launches a new record without the row and brings it to the level, as a new player meets the row's loss. A row that
/// the way there reads was lost only once the player had come that far: then the launch is on a new record that got
/// there with every row.
void LaunchNew(std::optional<Driver>& driver, const DriverOptions& options, const Records& records) {
  driver.emplace(options);
  try {
    driver->RelaunchAtLevel(kLevel);
  } catch (const std::invalid_argument&) {
    driver->Quit();
    driver.reset();
    fs::remove_all(options.app.dataFolder);
    fs::copy(records.newAtLevel, options.app.dataFolder, fs::copy_options::recursive);
    driver.emplace(options);
  }
}

Visit Launch(Kind kind, const Records& records, const fs::path& tables) {
  Visit visit;
  const TemporaryFolder data;
  DriverOptions options{.app = {.dataFolder = data.Path(), .tablesFolder = tables, .seed = 1}};
  if (kind == Kind::PlayedRecord) {
    fs::copy(records.played, data.Path(), fs::copy_options::recursive);
    options.now = records.playedEnd;
  }
  std::optional<Driver> driver;
  try {
    if (kind == Kind::NewRecord) {
      LaunchNew(driver, options, records);
    } else {
      driver.emplace(options);
    }
    if (!driver->WaitUntilReady()) throw std::runtime_error("the game never stops loading");
    driver->Wait(1);
  } catch (const std::exception& error) {
    visit.setUpFailure = error.what();
  }
  if (driver) {
    if (!visit.setUpFailure) Tour(*driver, visit);
    visit.errors = driver->TakeErrors();
    driver->Quit();
  }
  return visit;
}

// Judging

/// A cell's kind: its path with the numbers left out, so that every offer of a list is of one kind.
std::string KindOfCell(const std::string& cell) { return std::regex_replace(cell, std::regex("[0-9]+"), "#"); }

bool IsWithin(const std::string& path, const std::string& folder) { return path.starts_with(folder + "/"); }

/// For each cell, a parent of a control that takes taps, the number of texts it shows beside the controls' labels.
/// A control that holds others, such as a scroll view, labels nothing.
std::map<std::string, int> CountCellTexts(const List<ShownItem>& items) {
  List<std::string> allControls;
  for (const ShownItem& item : items) {
    if (item.isControl) allControls.push_back(item.path);
  }
  List<std::string> controls;
  for (const std::string& control : allControls) {
    const auto holds = [&](const std::string& other) { return IsWithin(other, control); };
    if (std::ranges::none_of(allControls, holds)) controls.push_back(control);
  }
  std::map<std::string, int> cells;
  for (const ShownItem& item : items) {
    if (item.isControl && item.responds && item.tapPixel) cells.emplace(item.path.substr(0, item.path.rfind('/')), 0);
  }
  for (const ShownItem& item : items) {
    const auto labels = [&](const std::string& control) { return IsWithin(item.path, control); };
    if (item.isControl || std::ranges::any_of(controls, labels)) continue;
    for (auto& [cell, texts] : cells) texts += IsWithin(item.path, cell);
  }
  return cells;
}

/// Cells that show no text while every cell of their kind on the same screen with all rows shows some.
List<std::string> FindBlankCells(const Visit& visit, const Visit& whole) {
  List<std::string> blanks;
  for (const Screen& screen : visit.screens) {
    const auto same = std::ranges::find(whole.screens, screen.name, &Screen::name);
    if (same == whole.screens.end()) continue;
    std::map<std::string, int> fewest;
    for (const auto& [cell, texts] : CountCellTexts(same->items)) {
      auto [place, added] = fewest.emplace(KindOfCell(cell), texts);
      if (!added) place->second = std::min(place->second, texts);
    }
    for (const auto& [cell, texts] : CountCellTexts(screen.items)) {
      const auto kind = fewest.find(KindOfCell(cell));
      if (texts == 0 && kind != fewest.end() && kind->second > 0) blanks.push_back(cell);
    }
  }
  return blanks;
}

/// What leaving out one row cost on one record: the kinds of fault, what was seen, and the first line it logged.
struct Verdict {
  std::set<std::string> kinds;
  List<std::string> details;

  void Add(const std::string& kind, std::string detail) {
    kinds.insert(kind);
    details.push_back(std::move(detail));
  }
};

/// The text of a row's column as a line gives it; empty for a list.
template <class Record>
std::string ColumnText(Record row, std::string_view name) {
  std::string text;
  auto read = [&](int /*number*/, std::string_view column, const auto& value) {
    using Value = std::decay_t<decltype(value)>;
    if constexpr (std::is_same_v<Value, std::string> || std::is_arithmetic_v<Value>) {
      if (column == name) text = fmt::format("{}", value);
    }
  };
  row.Columns(read);
  return text;
}

/// Whether a line names the row: by its table and id, or, for a row that the game finds by another column, by its
/// table and its value in that column, as in "The table PRIZEWHEEL has no row whose BUY_TYPE is 1".
bool NamesRow(const Row& row, const std::string& line) {
  if (line.find(row.table) != std::string::npos && line.find(ToText(row.id)) != std::string::npos) return true;
  static const std::regex kByColumn("The table (\\w+) has no row whose (\\w+) is (.+) \\(in ");
  std::smatch found;
  if (!std::regex_search(line, found, kByColumn) || found[1] != row.table) return false;
  bool named = false;
  LoadedTables::ForEach([&]<class Record>(const Record& /*blank*/) {
    if (row.table == Record::kTable) named = ColumnText(ReadBuiltTable<Record>()[row.id], found[2].str()) == found[3];
  });
  return named;
}

Verdict Judge(const Row& row, const Visit& visit, const Visit& whole) {
  Verdict verdict;
  if (visit.setUpFailure) {
    // A room's decorations are the record's own, so a record cannot be built without every one of them.
    const bool expected = row.table.starts_with("AREA_");
    verdict.Add(expected ? "expected" : "stops", "the record cannot be built: " + *visit.setUpFailure);
    return verdict;
  }
  for (const std::string& stop : visit.stops) {
    if (!whole.stops.Contains(stop)) verdict.Add("stops", stop);
  }
  const List<std::string> blanks = FindBlankCells(visit, whole);
  if (!blanks.empty()) {
    verdict.Add("blank cell",
                fmt::format("{} blank cells that take taps, the first {}", blanks.Count(), blanks.front()));
  }
  if (visit.errors.Count() > kMostLines) verdict.Add("lines", fmt::format("{} lines", visit.errors.Count()));
  const auto unnamed =
      std::ranges::find_if(visit.errors, [&](const std::string& error) { return !NamesRow(row, error); });
  if (unnamed != visit.errors.end()) verdict.Add("unnamed", "a line that does not name the row: " + *unnamed);
  return verdict;
}

// Running, in parallel

struct Sweep {
  List<Row> rows;
  List<Kind> kinds;
  Records records;
  /// Each record's launch with all rows present.
  std::map<Kind, Visit> whole;
  /// Print every line that a failing row logged, and not only the first.
  bool everyLine = false;
};

std::string OneLine(std::string text) {
  std::ranges::replace(text, '\n', ' ');
  std::ranges::replace(text, '\t', ' ');
  return text;
}

std::string Join(const auto& parts, std::string_view between) {
  std::string joined;
  for (const std::string& part : parts) joined += (joined.empty() ? "" : std::string(between)) + part;
  return joined;
}

/// The table, the id, the record, the kinds of fault or "ok", what was seen, and the first line logged.
std::string LineOf(const Row& row, Kind kind, const Verdict& verdict, const List<std::string>& errors) {
  return fmt::format("{}\t{}\t{}\t{}\t{}\t{}\n", row.table, row.id, NameOf(kind),
                     verdict.kinds.empty() ? "ok" : Join(verdict.kinds, ","), OneLine(Join(verdict.details, "; ")),
                     errors.empty() ? "" : OneLine(errors.front()));
}

void Write(std::FILE* out, const std::string& line) {
  std::fputs(line.c_str(), out);
  std::fflush(out);
}

/// Tries one row on one record in a process of its own, so that a crash costs only its own line.
void TryRow(const Sweep& sweep, const Row& row, Kind kind, const fs::path& tables, std::FILE* out) {
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    const Visit visit = Launch(kind, sweep.records, tables);
    const Verdict verdict = Judge(row, visit, sweep.whole.at(kind));
    const std::string line = LineOf(row, kind, verdict, visit.errors);
    Write(out, line);
    if (!verdict.kinds.empty()) Write(stdout, line);
    if (!verdict.kinds.empty() && sweep.everyLine) {
      for (const std::string& error : visit.errors) Write(stdout, "  " + OneLine(error) + "\n");
    }
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
  Verdict crash;
  crash.Add("stops", WIFSIGNALED(status) ? fmt::format("the game crashed on signal {}", WTERMSIG(status))
                                         : fmt::format("the game exited with {}", WEXITSTATUS(status)));
  const std::string line = LineOf(row, kind, crash, {});
  Write(out, line);
  Write(stdout, line);
}

/// Writes a line for each row and record of its share to `out`, and prints the lines of faults as they come.
void RunShare(const Sweep& sweep, int job, int jobs, const fs::path& out) {
  std::FILE* file = std::fopen(out.c_str(), "w");
  if (!file) throw std::runtime_error("cannot write " + out.string());
  for (int index = job; index < sweep.rows.Count(); index += jobs) {
    const Row& row = sweep.rows[index];
    const TemporaryFolder tables;
    WriteCut(tables.Path(), row);
    for (const Kind kind : sweep.kinds) TryRow(sweep, row, kind, tables.Path(), file);
  }
  std::fclose(file);
}

/// Runs `jobs` shares of the sweep side by side, and gives the lines of all.
List<std::string> RunAll(const Sweep& sweep, int jobs, const fs::path& folder) {
  std::fflush(stdout);
  List<pid_t> children;
  for (int job = 0; job < jobs; ++job) {
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
      int status = 0;
      try {
        RunShare(sweep, job, jobs, folder / ToText(job));
      } catch (const std::exception& error) {
        fmt::print(stderr, "wigglor-rows: job {}: {}\n", job, error.what());
        status = 1;
      }
      std::fflush(stdout);
      _exit(status);
    }
    children.push_back(child);
  }
  bool allDone = true;
  for (const pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    allDone &= WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  if (!allDone) throw std::runtime_error("a job failed");
  List<std::string> lines;
  for (int job = 0; job < jobs; ++job) {
    std::ifstream file(folder / ToText(job));
    for (std::string line; std::getline(file, line);) lines.push_back(line);
  }
  return lines;
}

List<std::string> SplitBy(const std::string& line, char between) {
  List<std::string> parts;
  size_t start = 0;
  for (size_t end = line.find(between); end != std::string::npos; end = line.find(between, start)) {
    parts.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  parts.push_back(line.substr(start));
  return parts;
}

/// Gives whether any row failed.
bool PrintFigures(const List<std::string>& lines) {
  std::map<std::string, std::map<std::string, int>> tried;
  std::map<std::string, std::map<std::string, int>> faults;
  for (const std::string& line : lines) {
    const List<std::string> parts = SplitBy(line, '\t');
    const std::string& table = parts[0];
    const std::string& record = parts[2];
    ++tried[table][record];
    ++tried["rows tried"][record];
    if (parts[3] == "ok") continue;
    if (parts[3] != "expected") ++faults["rows failing"][record];
    for (const std::string& kind : SplitBy(parts[3], ',')) ++faults[kind][record];
  }
  const bool anyFailed = faults.contains("rows failing");
  const auto print = [](const std::string& name, std::map<std::string, int>& byRecord) {
    fmt::print("{:<26} {:>5} {:>7}\n", name, byRecord["new"], byRecord["played"]);
  };
  fmt::print("\n{:<26} {:>5} {:>7}\n", "table", "new", "played");
  for (auto& [table, byRecord] : tried) {
    if (table != "rows tried") print(table, byRecord);
  }
  print("rows tried", tried["rows tried"]);
  print("rows failing", faults["rows failing"]);
  for (auto& [kind, byRecord] : faults) {
    if (kind != "rows failing") print(kind, byRecord);
  }
  return anyFailed;
}

/// Gives whether any row failed.
bool Run(const Options& options) {
  Sweep sweep{.rows = ListRows(options), .everyLine = options.row.has_value()};
  if (sweep.rows.empty()) throw std::invalid_argument("no such table or row");
  for (const Kind kind : kKinds) {
    if (!options.record || *options.record == kind) sweep.kinds.push_back(kind);
  }
  const TemporaryFolder work;
  Records& records = sweep.records;
  records.played = work.Path() / "played";
  records.newAtLevel = work.Path() / "new";
  fs::create_directory(records.played);
  fs::create_directory(records.newAtLevel);
  records.playedEnd = BuildPlayedRecord(records.played);
  BuildNewRecord(records.newAtLevel);
  for (const Kind kind : sweep.kinds) {
    const Visit& whole = sweep.whole[kind] = Launch(kind, records, {});
    if (whole.setUpFailure) throw std::runtime_error("with every row, the record fails: " + *whole.setUpFailure);
    for (const std::string& stop : whole.stops)
      fmt::print(stderr, "with every row, the {} record: {}\n", NameOf(kind), stop);
    for (const std::string& error : whole.errors) {
      fmt::print(stderr, "with every row, the {} record logged: {}\n", NameOf(kind), error);
    }
  }
  fs::create_directory(work.Path() / "jobs");
  return PrintFigures(RunAll(sweep, std::min(options.jobs, sweep.rows.Count()), work.Path() / "jobs"));
}

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int index = 1; index + 1 < argc; index += 2) {
    const std::string_view name = argv[index];
    const std::string value = argv[index + 1];
    if (name == "--jobs") {
      const std::optional<int64_t> jobs = ParseInteger(value);
      if (!jobs || *jobs < 1 || *jobs > 64) return std::nullopt;
      options.jobs = static_cast<int>(*jobs);
    } else if (name == "--table") {
      options.table = value;
    } else if (name == "--row") {
      const std::optional<int64_t> row = ParseInteger(value);
      if (!row) return std::nullopt;
      options.row = static_cast<int>(*row);
    } else if (name == "--record" && (value == "new" || value == "played")) {
      options.record = value == "new" ? Kind::NewRecord : Kind::PlayedRecord;
    } else {
      return std::nullopt;
    }
  }
  if (argc % 2 == 0) return std::nullopt;
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    fmt::print(stderr, "usage: wigglor-rows [--jobs N] [--table NAME] [--row ID] [--record new|played]\n");
    return 2;
  }
  try {
    return Run(*options) ? 1 : 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "wigglor-rows: {}\n", error.what());
    return 1;
  }
}
