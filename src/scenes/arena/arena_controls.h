#pragma once

#include "engine/scene/rect_transform.h"

class SceneObject;
class SnakePlayer;

namespace arena {

/// Where the joystick rests, and where the speed button is.
inline Place JoystickPlace() { return At(Anchor::kBottomLeft, {120, 100}, {300, 300}); }
inline Place SpeedButtonPlace() { return At(Anchor::kBottomRight, {-70, 70}, {240, 240}); }

/// The canvas under all others, with the joystick and the speed button wired to `player`. The result is the cover
/// that hides the arena until the game is ready.
SceneObject& AddControls(SceneObject& scene, SnakePlayer& player);

}  // namespace arena
