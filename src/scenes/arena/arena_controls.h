#pragma once

class SceneObject;
class SnakePlayer;

namespace arena {

/// The canvas under all others, with the joystick and the speed button wired to `player`. The result is the cover
/// that hides the arena until the game is ready.
SceneObject& AddControls(SceneObject& scene, SnakePlayer& player);

}  // namespace arena
