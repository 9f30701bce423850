/*
 * Throws std::out_of_range with the bad index and the list's size.
 */
#include "engine/core/list.h"

#include <fmt/format.h>

#include <stdexcept>

void ThrowBadIndex(std::ptrdiff_t index, std::size_t count) {
  throw std::out_of_range(fmt::format("Index {} is outside a list of {}", index, count));
}
