/*
 * Tries every row on every chosen record in forked processes and adds up what they found. TryWhole
 * has to fill the sweep's whole trials before RunAll forks, since the children read them from the
 * memory they inherit. Each share cuts one row at a time and forks again for each record; that
 * child launches, judges and writes one line of fields parted by tabs. RunAll reads the lines back
 * from the shares' files once all have ended, and PrintFigures counts them.
 */
#include "rows/sweep.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "engine/core/number_text.h"
#include "support/temporary_folder.h"

namespace fs = std::filesystem;

namespace {

// A tab or a line break within a text would shift the fields or split the line when the figures
// are read back.
std::string OneLine(std::string text) {
  std::ranges::replace(text, '\n', ' ');
  std::ranges::replace(text, '\t', ' ');
  return text;
}

// The separator goes in only once something has been joined, so empty parts at the front leave
// none: "", "a" and "b" give "a; b" with "; " between.
std::string Join(const auto& parts, std::string_view between) {
  std::string joined;
  for (const std::string& part : parts) joined += (joined.empty() ? "" : std::string(between)) + part;
  return joined;
}

/// The table, the id, the record, the kinds of fault or "ok", what was seen, and the first line logged.
std::string LineOf(const Row& row, Kind kind, const Verdict& verdict, const List<std::string>& errors) {
  // PrintFigures takes the table, the record and the kinds by their places, 0, 2 and 3, so a
  // change in this order has to be made there too.
  return fmt::format("{}\t{}\t{}\t{}\t{}\t{}\n", row.table, row.id, NameOf(kind),
                     verdict.kinds.empty() ? "ok" : Join(verdict.kinds, ","), OneLine(Join(verdict.details, "; ")),
                     errors.empty() ? "" : OneLine(errors.front()));
}

// Flushes at once, since the children leave by _exit, which drops whatever stdio still holds.
void Write(std::FILE* out, const std::string& line) {
  std::fputs(line.c_str(), out);
  std::fflush(out);
}

std::string Describe(const Press& press) {
  List<std::string> changes;
  for (const auto& [item, change] : press.bag) changes.push_back(fmt::format("{} {:+}", item, change));
  changes.insert(changes.end(), press.modules.begin(), press.modules.end());
  if (press.playedMatch) changes.push_back("a match");
  return fmt::format("{}: {}", press.control, changes.empty() ? "nothing" : Join(changes, ", "));
}

/// For a sweep of one row: every line it logged, and what each press did.
void PrintTrial(const Trial& trial, const Trial& whole) {
  for (const std::string& error : trial.visit.errors) Write(stdout, "  logged: " + OneLine(error) + "\n");
  for (const Screen& screen : trial.visit.screens) {
    const auto same = std::ranges::find(whole.visit.screens, screen.name, &Screen::name);
    if (same == whole.visit.screens.end()) continue;
    for (const ShownItem& item : same->items) {
      // A control counts as lost both when its path is gone and when it still shows but no longer
      // responds.
      const auto alike = [&](const ShownItem& other) { return other.path == item.path && other.responds; };
      if (item.isControl && item.responds && std::ranges::none_of(screen.items, alike)) {
        Write(stdout, fmt::format("  on {}, live only with the row: {}\n", screen.name, item.path));
      }
    }
  }
  for (const auto& [screen, acting] : trial.actings) {
    Write(stdout, fmt::format("  pressed on {}, without the row:\n", screen));
    for (const Press& press : acting.presses) Write(stdout, "    " + Describe(press) + "\n");
    Write(stdout, "  and with it:\n");
    // TryCut stores a baseline for each screen that it pressed on, so at() finds one.
    for (const Press& press : trial.baselines.at(screen).presses) Write(stdout, "    " + Describe(press) + "\n");
  }
}

/// Every launch of one record without the row: the tour, the presses on each screen that reads it, and the relaunch
/// with it put back.
Trial TryCut(const Row& row, const Start& start, const Trial& whole) {
  Trial trial{.visit = Tour(start)};
  // With no launch there is nothing to press or relaunch, and the trial goes to the judge with the
  // failure alone.
  if (trial.visit.setUpFailure) return trial;
  for (const std::string& screen : FindReadingScreens(row, trial.visit, whole.visit)) {
    const Acting& acting = trial.actings[screen] = Act(start, screen);
    const auto cached = whole.actings.find(screen);
    const List<std::string> pressed = ListPressed(acting);
    // The shared presses serve only if they took the same controls in the same order from the same
    // kind of start. If they pressed A, B and C but the cut launch only A and C, the screen is
    // pressed again with every row on A and C, since B may have changed what C gives.
    const bool same =
        !acting.fromLevelRecord && cached != whole.actings.end() && ListPressed(cached->second) == pressed;
    // The empty path stands for the built tables; the kind and the starting record stay those of
    // the cut launch, so that the row is the only difference.
    const Start withRow{start.kind, start.records, {}, acting.fromLevelRecord};
    trial.baselines[screen] = same ? cached->second : Act(withRow, screen, &pressed);
  }
  trial.kept = Relaunch(start);
  return trial;
}

/// Tries one row on one record in a process of its own, so that a crash costs only its own line.
void TryRow(const Sweep& sweep, const Row& row, Kind kind, const fs::path& tables, std::FILE* out) {
  // The child works on a copy of the sweep, so its results reach the parent only through what it
  // writes and its exit status.
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    const Trial trial = TryCut(row, {kind, sweep.records, tables}, sweep.whole.at(kind));
    const Verdict verdict = Judge(row, trial, sweep.whole.at(kind));
    const std::string line = LineOf(row, kind, verdict, trial.visit.errors);
    Write(out, line);
    if (!verdict.kinds.empty()) Write(stdout, line);
    if (sweep.everyLine) PrintTrial(trial, sweep.whole.at(kind));
    // Ends the child here, or it would return into RunShare's loop and try the rest of the share
    // as well.
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Status 0 means that the child wrote its own line. Otherwise the parent writes one under
  // "stops", so that the row still counts in the figures.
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
  // Deals the rows out in turn: with 3 jobs and 8 rows, job 1 takes rows 1, 4 and 7. Rows of one
  // table lie side by side in the list, so a slow table is spread over the jobs.
  for (int index = job; index < sweep.rows.Count(); index += jobs) {
    const Row& row = sweep.rows[index];
    // A new folder for each row, so that a launch never meets the cut of an earlier one.
    const TemporaryFolder tables;
    WriteCut(tables.Path(), row);
    for (const Kind kind : sweep.kinds) TryRow(sweep, row, kind, tables.Path(), file);
  }
  std::fclose(file);
}

// Keeps empty parts, so that a field with no text does not move those after it. A line without the
// separator comes back as one part.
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

}  // namespace

Trial TryWhole(Kind kind, const Records& records, bool actEverywhere) {
  const Start start{kind, records, {}};
  Trial whole{.visit = Tour(start)};
  // A record that does not launch leaves nothing to compare with, so this ends the sweep; the
  // faults gathered below are only printed.
  if (whole.visit.setUpFailure) {
    throw std::runtime_error("with every row, the record fails: " + *whole.visit.setUpFailure);
  }
  if (actEverywhere) {
    for (const std::string& screen : ListActedScreens(whole.visit)) whole.actings[screen] = Act(start, screen);
  }
  whole.kept = Relaunch(start);
  // Only a new record can begin from the one at the level; a launch on the played record ignores
  // that flag.
  if (kind == Kind::NewRecord) whole.keptFromLevel = Relaunch({kind, records, {}, true});
  List<std::string> faults = whole.visit.stops;
  const auto add = [&](const List<std::string>& lines) { faults.insert(faults.end(), lines.begin(), lines.end()); };
  add(whole.visit.errors);
  add(whole.kept.errors);
  for (const auto& [screen, acting] : whole.actings) {
    if (acting.setUpFailure) faults.push_back(*acting.setUpFailure);
    add(acting.errors);
  }
  if (whole.kept.setUpFailure) faults.push_back(*whole.kept.setUpFailure);
  for (const std::string& fault : faults)
    fmt::print(stderr, "with every row, the {} record: {}\n", NameOf(kind), fault);
  return whole;
}

List<std::string> RunAll(const Sweep& sweep, int jobs, const fs::path& folder) {
  // Text still in the buffer would be copied into each child and printed again by its flush.
  std::fflush(stdout);
  List<pid_t> children;
  for (int job = 0; job < jobs; ++job) {
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
      int status = 0;
      // No exception may leave the child, since it would unwind through the parent's callers and
      // run their cleanup in a second process.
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
  // Waits for every child even after one has failed, so that none is still writing its file when
  // the exception goes up.
  for (const pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    allDone &= WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  if (!allDone) throw std::runtime_error("a job failed");
  List<std::string> lines;
  // The lines come share by share, not in the order of the rows, which does not matter to the
  // counts.
  for (int job = 0; job < jobs; ++job) {
    std::ifstream file(folder / ToText(job));
    for (std::string line; std::getline(file, line);) lines.push_back(line);
  }
  return lines;
}

bool PrintFigures(const List<std::string>& lines) {
  std::map<std::string, std::map<std::string, int>> tried;
  std::map<std::string, std::map<std::string, int>> faults;
  for (const std::string& line : lines) {
    const List<std::string> parts = SplitBy(line, '\t');
    const std::string& table = parts[0];
    const std::string& record = parts[2];
    ++tried[table][record];
    // The total lies in the same map as the tables, so the loop that prints the tables has to skip
    // its name.
    ++tried["rows tried"][record];
    if (parts[3] == "ok") continue;
    // "expected" alone is no failure, though it is counted as a kind. A row with "lines,given"
    // adds one to the failing rows and one to each of the two kinds.
    if (parts[3] != "expected") ++faults["rows failing"][record];
    for (const std::string& kind : SplitBy(parts[3], ',')) ++faults[kind][record];
  }
  // Has to be read before the printing below, where faults["rows failing"] would add the key and
  // make every run look failed.
  const bool anyFailed = faults.contains("rows failing");
  // The map is not const because [] adds a zero for a record that was not tried, which then prints
  // as 0.
  const auto print = [](const std::string& name, std::map<std::string, int>& byRecord) {
    fmt::print("{:<26} {:>5} {:>7}\n", name, byRecord["new"], byRecord["played"]);
  };
  fmt::print("\n{:<26} {:>5} {:>7}\n", "table", "new", "played");
  for (auto& [table, byRecord] : tried) {
    if (table != "rows tried") print(table, byRecord);
  }
  print("rows tried", tried["rows tried"]);
  print("rows failing", faults["rows failing"]);
  // Every kind, so that a run that found none of one says so.
  for (const std::string kind :
       {"expected", "stops", "blank cell", "gone", "lines", "unnamed", "given", "taken", "used up", "lost for good"}) {
    print(kind, faults[kind]);
  }
  return anyFailed;
}
