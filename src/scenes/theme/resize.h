#pragma once

#include <functional>

class SceneObject;

namespace theme {

/// Calls `layOut` in the frame's layout step whenever the size of `object`'s rectangle, the number of its children or
/// the screen's size has changed since the last call, and then lays out `object` and what is below it again: a layout
/// that depends on the room it is given runs once for each room rather than every frame.
SceneObject& OnResize(SceneObject& object, std::function<void()> layOut);

}  // namespace theme
