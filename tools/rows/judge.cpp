#include "rows/judge.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <regex>

#include "engine/core/number_text.h"

namespace {

/// A row may cost its own cell one line, and the screen that reads it one more.
constexpr int kMostLines = 2;

// Screens

const Screen* FindScreen(const Visit& visit, const std::string& name) {
  const auto found = std::ranges::find(visit.screens, name, &Screen::name);
  return found == visit.screens.end() ? nullptr : &*found;
}

/// A text with its figures left out, so that a clock or a count that moved on reads the same.
std::string Shape(const std::string& text) { return std::regex_replace(text, std::regex("[0-9]+"), "#"); }

bool ShowsAlike(const Screen& one, const Screen& other) {
  const auto alike = [](const ShownItem& a, const ShownItem& b) {
    return a.path == b.path && Shape(a.text) == Shape(b.text) && a.responds == b.responds;
  };
  return std::ranges::equal(one.items, other.items, alike);
}

bool ShowsId(const Screen& screen, int id) {
  const std::regex whole(fmt::format("(^|[^0-9]){}([^0-9]|$)", id));
  return std::ranges::any_of(screen.items, [&](const ShownItem& item) { return std::regex_search(item.path, whole); });
}

// Cells

/// A cell's kind: its path with the numbers left out, so that every offer of a list is of one kind.
std::string KindOfCell(const std::string& cell) { return Shape(cell); }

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
    const Screen* same = FindScreen(whole, screen.name);
    if (!same) continue;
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

// Cells that went

std::string Join(const auto& parts, std::string_view between) {
  std::string joined;
  for (const std::string& part : parts) joined += (joined.empty() ? "" : std::string(between)) + part;
  return joined;
}

std::set<std::string> ListLiveControls(const Screen& screen) {
  std::set<std::string> controls;
  for (const ShownItem& item : screen.items) {
    if (item.isControl && item.responds) controls.insert(item.path);
  }
  return controls;
}

/// The places of a list that show with every row and not without it. The row's own cell may go; more than one place
/// going means that the row took others with it, as a chain that ends at a missing step.
void JudgeGoneCells(const Visit& visit, const Visit& whole, Verdict& verdict) {
  for (const Screen& screen : visit.screens) {
    const Screen* same = FindScreen(whole, screen.name);
    if (!same) continue;
    const std::set<std::string> live = ListLiveControls(screen);
    std::set<std::string> gone;
    for (const std::string& control : ListLiveControls(*same)) {
      const std::optional<std::string> place = PlaceInList(control);
      if (place && !live.contains(control)) gone.insert(*place);
    }
    if (gone.size() > 1) {
      verdict.Add("gone", fmt::format("{}: {} places of a list go with the row: {}", screen.name, gone.size(),
                                      Join(gone, ", ")));
    }
  }
}

// Presses

double ChangeOf(const Press* press, int item) {
  if (!press) return 0;
  const auto found = press->bag.find(item);
  return found == press->bag.end() ? 0 : found->second;
}

/// The modules that a press changed without the row and not with every row. A press that left a panel open, as the coin
/// shop that a short purse opens, where with every row it did not, switches interstitials off while the panel stands:
/// that is the panel's doing, not the row's.
std::set<std::string> FindExtraModules(const Press& cut, const Press* whole) {
  std::set<std::string> extra = cut.modules;
  if (whole) {
    for (const std::string& module : whole->modules) extra.erase(module);
  }
  if (cut.leftPanelOpen && !(whole && whole->leftPanelOpen)) extra.erase("interstital");
  return extra;
}

/// Holds one press without the row to the same press with every row. A press may withhold what it would give only by
/// changing nothing, as a refused one does, unless what it withholds is the row itself, as an item of a pack; a press
/// that the whole game does not offer may change nothing. What the screen offered before the press is what the player
/// chose: a take of the price that the control or its cell showed, as a ladder that passes over a missing step sells
/// the next one at its own price, and a give of the count that today's gift showed, as a week that passes over a
/// missing day gives the next day's gift, in place of what the press would give with every row.
void JudgePress(const std::string& screen, const Press& cut, const Press* whole, int rowId, Verdict& verdict) {
  const std::string where = fmt::format("{} {}", screen, cut.control);
  std::set<int> items;
  for (const auto& [item, change] : cut.bag) items.insert(item);
  if (whole) {
    for (const auto& [item, change] : whole->bag) items.insert(item);
  }
  std::optional<int> ungiven;
  bool paid = false;
  bool gaveWhatWasShown = false;
  for (const int item : items) {
    const double withRow = ChangeOf(whole, item);
    const double without = ChangeOf(&cut, item);
    const std::string counts = fmt::format("item {}: {} without the row, {} with it", item, without, withRow);
    const bool shownGift = cut.gift.contains(without);
    gaveWhatWasShown |= without > 0 && shownGift;
    if (without > std::max(withRow, 0.0) && !shownGift) {
      verdict.Add("given", fmt::format("{} gives {}", where, counts));
    }
    if (without < std::min(withRow, 0.0) && !cut.price.contains(-without)) {
      verdict.Add("taken", fmt::format("{} takes {}", where, counts));
    }
    if (without < withRow && withRow > 0 && item != rowId) ungiven = item;
    paid |= without < 0;
  }
  const std::set<std::string> extra = FindExtraModules(cut, whole);
  if (!extra.empty()) {
    verdict.Add("used up",
                fmt::format("{} changes the record's {}, which it does not with every row", where, Join(extra, ", ")));
  }
  if (!ungiven) return;
  const std::string counts = fmt::format("item {}: {} without the row, {} with it", *ungiven, ChangeOf(&cut, *ungiven),
                                         ChangeOf(whole, *ungiven));
  if (paid) verdict.Add("taken", fmt::format("{} is paid for and withholds {}", where, counts));
  // A press that gave the gift that today showed gave what the player was offered in place of the withheld one.
  if (!cut.modules.empty() && !gaveWhatWasShown) {
    verdict.Add("used up",
                fmt::format("{} changes the record's {} and withholds {}", where, Join(cut.modules, ", "), counts));
  }
}

/// The press with every row that `cut` is held to: that of the same control, unless the control stands in a place in a
/// list that showed another offer there. Then it is that of the same control in the place of the same list that showed
/// the same offer, if one did: a chain that passes over a missing step moves each later step up one place, and the
/// player who presses a place chooses what it shows, not its name. A place whose offer no place showed with every row
/// is still held to the place of its name.
const Press* FindCounterpart(const Press& cut, const Acting& whole) {
  const auto same = std::ranges::find(whole.presses, cut.control, &Press::control);
  const Press* named = same == whole.presses.end() ? nullptr : &*same;
  if (cut.offer.empty() || (named && named->offer == cut.offer)) return named;
  const std::string place = *PlaceInList(cut.control);
  const std::string withinPlace = cut.control.substr(place.size());
  const auto showedAlike = [&](const Press& other) {
    const std::optional<std::string> otherPlace = PlaceInList(other.control);
    return other.offer == cut.offer && otherPlace && KindOfCell(*otherPlace) == KindOfCell(place) &&
           other.control.substr(otherPlace->size()) == withinPlace;
  };
  const auto alike = std::ranges::find_if(whole.presses, showedAlike);
  return alike == whole.presses.end() ? named : &*alike;
}

void JudgeActing(const Row& row, const std::string& screen, const Acting& cut, const Acting& whole, Verdict& verdict) {
  if (cut.setUpFailure) {
    verdict.Add("stops", *cut.setUpFailure);
    return;
  }
  for (const Press& press : cut.presses) {
    const Press* withRow = FindCounterpart(press, whole);
    if (press.playedMatch || (withRow && withRow->playedMatch)) continue;
    JudgePress(screen, press, withRow, row.id, verdict);
  }
}

/// The modules of the record that differ from the one that never missed the row, each with the first place.
void JudgeKept(const Kept& cut, const Kept& whole, Verdict& verdict) {
  if (cut.setUpFailure) {
    verdict.Add("stops", *cut.setUpFailure);
    return;
  }
  const nlohmann::json without = nlohmann::json::parse(cut.record);
  const nlohmann::json with = nlohmann::json::parse(whole.record);
  for (const auto& [module, value] : with.items()) {
    const nlohmann::json other = without.value(module, nlohmann::json());
    if (other == value) continue;
    const nlohmann::json patch = nlohmann::json::diff(value, other);
    const std::string place = patch.empty() ? "" : patch.front().value("path", "");
    const nlohmann::json::json_pointer pointer(place);
    const auto shown = [&](const nlohmann::json& held) {
      const std::string text = held.contains(pointer) ? held[pointer].dump() : "nothing";
      return text.size() > 120 ? text.substr(0, 120) + "..." : text;
    };
    verdict.Add("lost for good",
                fmt::format("with the row back, the record's {} holds {} at {}, against {} in one that "
                            "never missed it",
                            module, shown(other), place, shown(value)));
  }
}

void JudgeLines(const Row& row, const Trial& trial, Verdict& verdict) {
  const List<std::string>& errors = trial.visit.errors;
  if (errors.Count() > kMostLines) verdict.Add("lines", fmt::format("{} lines", errors.Count()));
  List<const List<std::string>*> all = {&errors, &trial.kept.errors};
  for (const auto& [screen, acting] : trial.actings) all.push_back(&acting.errors);
  for (const List<std::string>* lines : all) {
    const auto unnamed = std::ranges::find_if(*lines, [&](const std::string& line) { return !NamesRow(row, line); });
    if (unnamed == lines->end()) continue;
    verdict.Add("unnamed", "a line that does not name the row: " + *unnamed);
    return;
  }
}

}  // namespace

List<std::string> FindReadingScreens(const Row& row, const Visit& visit, const Visit& whole) {
  List<std::string> reading;
  for (const Screen& screen : visit.screens) {
    const Screen* same = FindScreen(whole, screen.name);
    if (!same || screen.name == "hub" || screen.name == "picker") continue;
    if (!ShowsAlike(screen, *same) || ShowsId(*same, row.id)) reading.push_back(screen.name);
  }
  return reading;
}

List<std::string> ListActedScreens(const Visit& whole) {
  List<std::string> screens;
  for (const Screen& screen : whole.screens) {
    if (screen.name != "hub" && screen.name != "picker") screens.push_back(screen.name);
  }
  return screens;
}

Verdict Judge(const Row& row, const Trial& trial, const Trial& whole) {
  Verdict verdict;
  const Visit& visit = trial.visit;
  if (visit.setUpFailure) {
    // A room's decorations are the record's own, so a record cannot be built without every one of them.
    const bool expected = row.table.starts_with("AREA_");
    verdict.Add(expected ? "expected" : "stops", "the record cannot be built: " + *visit.setUpFailure);
    JudgeLines(row, trial, verdict);
    return verdict;
  }
  for (const std::string& stop : visit.stops) {
    if (!whole.visit.stops.Contains(stop)) verdict.Add("stops", stop);
  }
  const List<std::string> blanks = FindBlankCells(visit, whole.visit);
  if (!blanks.empty()) {
    verdict.Add("blank cell",
                fmt::format("{} blank cells that take taps, the first {}", blanks.Count(), blanks.front()));
  }
  JudgeGoneCells(visit, whole.visit, verdict);
  for (const auto& [screen, acting] : trial.actings)
    JudgeActing(row, screen, acting, trial.baselines.at(screen), verdict);
  JudgeKept(trial.kept, trial.kept.fromLevelRecord ? whole.keptFromLevel : whole.kept, verdict);
  JudgeLines(row, trial, verdict);
  return verdict;
}
