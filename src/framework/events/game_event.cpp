/*
 * Checks an event parameter's presence and exact type before handing out its untyped pointer, and
 * supplies one shared parameterless event.
 */
#include "framework/events/game_event.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/type_name.h"

const void* IEvent::Require(int position, const std::type_info& wanted) const {
  const Param param = GetParam(position);
  // The null test comes first because an absent parameter has no type to compare.
  if (param.value && *param.type == wanted) return param.value;
  throw std::invalid_argument(fmt::format("Parameter {} of event {} is {}, not {}", position, GetKey(),
                                          param.value ? TypeName(*param.type) : "absent", TypeName(wanted)));
}

const IEvent& NoEvent() {
  static const GameEvent kNoEvent(-1);
  return kNoEvent;
}
