#pragma once

#include "engine/core/signal.h"
#include "engine/scene/scene_object.h"

/// Refreshes one part of a screen from table rows, such as a cell of a list or the avatar of a header. If a row that
/// it reads is missing, that is logged as an error that ends a callback is and `part` is hidden: the screen refreshes
/// on without it, and never shows it blank. Any other error is a fault and is not contained here (`RunUnlessMissing`).
/// True when the part was refreshed.
bool RefreshPart(SceneObject& part, const Action& refresh);
