/*
 * Builds the error for a failed lookup here, which keeps the formatting out of the header's
 * templates.
 */
#include "state/obj_base.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/type_name.h"

void ThrowMissingEntry(const std::type_info& type, int id) {
  throw MissingEntry(fmt::format("The record has no {} with the id {}", TypeName(type), id));
}
