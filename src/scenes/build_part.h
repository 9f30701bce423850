#pragma once

#include <string_view>

#include "engine/core/signal.h"
#include "engine/scene/scene_object.h"

/// Builds one part of a screen from table rows, such as a shop's card or a day of the gifts. If it fails, as it does
/// on a missing row, the error is logged as one that ends a callback is, and what it had added to `parent` goes again:
/// the screen builds without that part rather than not at all. True when the part was built.
bool BuildPart(SceneObject& parent, std::string_view part, const Action& build);
