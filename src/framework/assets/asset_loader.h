#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/core/handle.h"

/// One key or label of the asset store. It loads once and answers from that load after; a failed load is tried again.
class AssetLoader : public Tracked {
 public:
  template <class T>
  using Callback = std::function<void(const T*)>;
  template <class T>
  using ListCallback = std::function<void(const List<const T*>&)>;

  explicit AssetLoader(std::string key) : m_key(std::move(key)) {}

  /// Null when the key names nothing, or something that is not a `T`.
  template <class T>
  const T* Load() {
    return Await(&AssetStore::Load).Result<T>();
  }
  template <class T>
  std::optional<List<const T*>> LoadAll() {
    return Await(&AssetStore::LoadAll).Results<T>();
  }

  /// These two call back at once when the key is loaded, and never when its load fails.
  template <class T>
  void Load(Callback<T> callback, bool autoRelease) {
    Request(&AssetStore::Load, autoRelease, [callback](const AssetOperation& load) {
      if (callback) callback(load.Result<T>());
    });
  }
  template <class T>
  void LoadAll(ListCallback<T> callback, bool autoRelease) {
    Request(&AssetStore::LoadAll, autoRelease, [callback](const AssetOperation& load) {
      if (callback) callback(load.Results<T>().value_or(List<const T*>()));
    });
  }

  /// Unreached: the game never runs this.
  bool IsLoad() const { return m_handle.IsValid(); }
  /// Unreached: the game never runs this.
  void Release() { m_handle.Release(); }

 private:
  using StartLoad = AssetOperation (*)(std::string);

  void StartUnlessLoaded(StartLoad start);
  const AssetOperation& Await(StartLoad start);
  /// Unreached: the game never runs this.
  void Request(StartLoad start, bool autoRelease, std::function<void(const AssetOperation&)> onLoaded);

  std::string m_key;
  AssetOperation m_handle;
};
