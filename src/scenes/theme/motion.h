#pragma once

#include <functional>

class SceneObject;

/// Movement that is only for looks. It runs on real time from the moment its object is shown, and holds nothing up.
/// Each function hands its object back.
namespace theme {

/// Calls `pose` every frame with the seconds since `object` was shown.
SceneObject& Animate(SceneObject& object, std::function<void(float)> pose);
/// The same for a movement that is over once `seconds` have passed: after one call at or past them, `pose` rests
/// until `object` is shown again.
SceneObject& AnimateFor(SceneObject& object, float seconds, std::function<void(float)> pose);

/// Springs to its full size.
SceneObject& PopIn(SceneObject& object, float delay = 0);
/// Clockwise.
SceneObject& Spin(SceneObject& object, float degreesPerSecond);
/// Swells by a fraction of its size and back, never below it, so that its texts keep their size.
SceneObject& Pulse(SceneObject& object, float amount = 0.04F);
/// Floats up and down around where it was built.
SceneObject& Bob(SceneObject& object, float height = 10);
/// Rattles now and then, to catch the eye.
SceneObject& Wiggle(SceneObject& object);

}  // namespace theme
