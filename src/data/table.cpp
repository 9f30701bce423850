#include "data/table.h"

#include <fmt/format.h>

#include <stdexcept>

void ThrowMissingRow(std::string_view table, int id) {
  throw std::out_of_range(fmt::format("The table {} has no row {}", table, id));
}
