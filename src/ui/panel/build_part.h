#pragma once

#include <string_view>

#include "engine/core/signal.h"
#include "engine/scene/scene_object.h"

/// Builds one part of a screen from table rows, such as a shop's card or a day of the gifts. If a row that it reads is
/// missing, that is logged as an error that ends a callback is, and what it had added to `parent` goes again: the
/// screen builds without that part rather than not at all. Any other error is a fault and is not contained here
/// (`RunUnlessMissing`). True when the part was built.
bool BuildPart(SceneObject& parent, std::string_view part, const Action& build);
