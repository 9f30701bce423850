#pragma once

// The rows of the built tables, one of them left out, and whether a line names it.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/list.h"

struct Row {
  std::string table;
  int id = 0;
};

/// Every row of every table, or those of one table or id.
List<Row> ListRows(const std::optional<std::string>& table, std::optional<int> id);
/// Writes the row's table less the row into `folder`, which a launch then reads in place of the built one.
void WriteCut(const std::filesystem::path& folder, const Row& row);
/// Takes the cut table out of `folder` again, so that the next launch reads the row.
void PutBack(const std::filesystem::path& folder, const Row& row);
/// Whether a line names the row: by its whole table name and its whole id, or, for a row that the game finds by
/// another column, by its table and its value in that column, as in "The table PRIZEWHEEL has no row whose BUY_TYPE
/// is 1".
bool NamesRow(const Row& row, const std::string& line);
