#pragma once

// Running the sweep over its rows in processes side by side, and its figures.

#include <filesystem>
#include <map>

#include "rows/judge.h"

struct Sweep {
  List<Row> rows;
  List<Kind> kinds;
  Records records;
  /// Each record's launches with all rows present.
  std::map<Kind, Trial> whole;
  /// Print every line that a failing row logged, and not only the first.
  bool everyLine = false;
};

/// The launches with every row, that each row's are held to. With `actEverywhere`, the presses on every screen too,
/// which pays when many rows share them; otherwise each row presses with every row on the screens it reads.
Trial TryWhole(Kind kind, const Records& records, bool actEverywhere);
/// Runs `jobs` shares of the sweep side by side, and gives a line for each row and record.
List<std::string> RunAll(const Sweep& sweep, int jobs, const std::filesystem::path& folder);
/// Prints the figures by table and by kind of fault. Gives whether any row failed.
bool PrintFigures(const List<std::string>& lines);
