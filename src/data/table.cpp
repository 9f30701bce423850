/*
 * Words the errors for missing rows and empty tables, then throws them or hands them to the log,
 * always as a MissingEntry.
 */
#include "data/table.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace {

// Shared by the throwing and the logging function, so both give the same text for the same id.
MissingEntry MissingRow(std::string_view table, int id) {
  return MissingEntry(fmt::format("The table {} has no row {}", table, id));
}

}  // namespace

void ThrowMissingRow(std::string_view table, int id) { throw MissingRow(table, id); }

void TellMissingRow(std::string_view table, int id) { Log::Exception(MissingRow(table, id)); }

void TellEmptyTable(std::string_view table, std::string_view without) {
  Log::Exception(MissingEntry(fmt::format("The table {} has no rows, and {} without it", table, without)));
}

void ThrowMissingRow(std::string_view table, std::string_view column, std::string_view value) {
  throw MissingEntry(fmt::format("The table {} has no row whose {} is {}", table, column, value));
}
