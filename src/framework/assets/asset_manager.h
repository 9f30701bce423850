/*
 * Keeps one loader per key and forwards typed loads to it, so a key that has loaded is answered
 * from that load. The map belongs to the app's instance of the class, which the static methods
 * reach through App::Get.
 */
#pragma once

#include <string>
#include <unordered_map>

#include "engine/app/app.h"
#include "framework/assets/asset_loader.h"

/// The one loader of each key that has been asked for.
class AssetManager {
 public:
  // Builds a loader only for a new key. The reference holds until that key is erased, since adding
  // other keys does not move the map's elements.
  static AssetLoader& GetLoader(const std::string& key) { return Assets().try_emplace(key, key).first->second; }

  template <class T>
  static const T* Load(const std::string& key) {
    return GetLoader(key).Load<T>();
  }
  template <class T>
  static void Load(const std::string& key, AssetLoader::Callback<T> callback, bool autoRelease) {
    GetLoader(key).Load<T>(std::move(callback), autoRelease);
  }
  template <class T>
  static std::optional<List<const T*>> LoadAll(const std::string& key) {
    return GetLoader(key).LoadAll<T>();
  }
  template <class T>
  static void LoadAll(const std::string& key, AssetLoader::ListCallback<T> callback, bool autoRelease) {
    GetLoader(key).LoadAll<T>(std::move(callback), autoRelease);
  }

  /// Unreached: the game never runs this.
  static void Release(const std::string& key) { Assets().erase(key); }

 private:
  static std::unordered_map<std::string, AssetLoader>& Assets() { return App::Get<AssetManager>().m_assets; }

  std::unordered_map<std::string, AssetLoader> m_assets;
};
