#include "data/table.h"

#include <fmt/format.h>

#include "engine/core/log.h"

void ThrowMissingRow(std::string_view table, int id) {
  throw MissingEntry(fmt::format("The table {} has no row {}", table, id));
}

void ThrowMissingRow(std::string_view table, std::string_view column, std::string_view value) {
  throw MissingEntry(fmt::format("The table {} has no row whose {} is {}", table, column, value));
}
