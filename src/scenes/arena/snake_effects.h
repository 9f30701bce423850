#pragma once

class SceneObject;

/// The effects around a snake. Each is a new child that starts inactive and plays from the moment it is shown.
/// A snake is 1 unit in radius for those that go under its scaled head; the others are in world units.
namespace arena {

/// Scaled with the snake.
SceneObject& SpawnPortal(SceneObject& parent);
SceneObject& DeathBurst(SceneObject& headParent);

SceneObject& SpeedLines(SceneObject& head);
SceneObject& TurnSwirl(SceneObject& head);
SceneObject& ScoreAura(SceneObject& head);
SceneObject& MagnetField(SceneObject& mouth);

}  // namespace arena
