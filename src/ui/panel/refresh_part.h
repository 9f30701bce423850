#pragma once

#include "engine/core/signal.h"
#include "engine/scene/scene_object.h"

/// Refreshes one part of a screen from table rows, such as a cell of a list or the avatar of a header. If that fails,
/// as it does on a missing row, the error is logged as one that ends a callback is and `part` is hidden: the screen
/// refreshes on without it, and never shows it blank. True when the part was refreshed.
bool RefreshPart(SceneObject& part, const Action& refresh);
