#include "framework/assets/assets_helper.h"

#include "engine/draw/sprite.h"
#include "engine/scene/scene_object.h"
#include "framework/assets/asset_manager.h"

namespace TL::AssetsHelper {
namespace {

/// Keys are built in one text that keeps its room, since every new body segment asks for a sprite.
struct KeyBuffer {
  std::string text;
};

const std::string& Key(std::initializer_list<std::string_view> pieces) {
  std::string& key = App::Get<KeyBuffer>().text = AssetStore::kRoot;
  for (const std::string_view piece : pieces) key += piece;
  return key;
}

}  // namespace

const Sprite* GetSprite(std::string_view atlasName, std::string_view spriteName) {
  return AssetManager::Load<Sprite>(Key({atlasName, ".spriteatlas[", spriteName, "]"}));
}

Handle<SceneObject> GetPrefab(std::string_view name, SceneObject& parent) {
  const auto* objectTemplate = AssetManager::Load<Template>(Key({name, AssetStore::kTemplateExtension}));
  return objectTemplate ? &objectTemplate->Instantiate(parent) : nullptr;
}

}  // namespace TL::AssetsHelper
