// Leaves out each row of every table in turn and, on a new record at level 12 and on one that has played every
// module, launches, opens every hub entry and the mode picker, and plays a short match of every open mode. On each
// screen that reads the row it presses every live control once, and holds what each press gave, took and changed in
// the record to the same press with every row. Then it launches again with the row put back, and holds the record to
// one that never missed it. Prints each row whose absence stops a screen, shows a blank cell that still takes taps,
// logs more than two lines or one that does not name the row, gives, takes or uses up more than the row's own cell,
// or loses something for good; then the figures by table and by kind.

#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/number_text.h"
#include "rows/sweep.h"
#include "support/temporary_folder.h"

namespace fs = std::filesystem;

namespace {

/// Up to so many rows, pressing every screen with every row once costs more than it saves.
constexpr int kFewRows = 40;

struct Options {
  int jobs = 6;
  std::optional<std::string> table;
  std::optional<int> row;
  std::optional<Kind> record;
};

/// Gives whether any row failed.
bool Run(const Options& options) {
  Sweep sweep{.rows = ListRows(options.table, options.row), .everyLine = options.row.has_value()};
  if (sweep.rows.empty()) throw std::invalid_argument("no such table or row");
  for (const Kind kind : kKinds) {
    if (!options.record || *options.record == kind) sweep.kinds.push_back(kind);
  }
  const TemporaryFolder work;
  sweep.records = BuildRecords(work.Path());
  const bool manyRows = sweep.rows.Count() > kFewRows;
  for (const Kind kind : sweep.kinds) sweep.whole[kind] = TryWhole(kind, sweep.records, manyRows);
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
