#pragma once

#include <memory>

class RenderTexture;
class SceneObject;

/// The scene "Arena": the floor and its walls, the safe zone, the field, the snakes and the player's two controls.
void BuildArena(SceneObject& scene);

/// The square, see-through picture of the whole arena that the minimap camera draws. It may be asked for before the
/// arena is built.
std::shared_ptr<RenderTexture> MinimapTexture();
