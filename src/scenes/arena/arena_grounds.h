#pragma once

class MiniMap;
class SceneObject;

namespace arena {

void AddFloor(SceneObject& scene);
void AddWalls(SceneObject& scene);
/// The safe zone, in the arena and on the minimap. It is hidden until a mode asks for it.
MiniMap& AddSafeZone(SceneObject& scene);

}  // namespace arena
