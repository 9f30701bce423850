#pragma once

#include <string_view>

#include "engine/core/handle.h"

class SceneObject;
class Sprite;

/// Sprites and object templates by the names that the tables give them.
namespace TL::AssetsHelper {

/// Null, which draws nothing, when there is no such sprite. After the first time it costs one lookup.
const Sprite* GetSprite(std::string_view atlasName, std::string_view spriteName);
/// A new copy of a template under `parent`. None, and an error in the log, when there is no such template.
/// Unreached: the game never runs this.
Handle<SceneObject> GetPrefab(std::string_view name, SceneObject& parent);

}  // namespace TL::AssetsHelper
