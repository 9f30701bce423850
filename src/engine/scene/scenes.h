#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/scene/scene_object.h"

/// A load or unload that takes a few frames.
struct SceneOperation {
  /// Where a load waits while its activation is not allowed.
  static constexpr float kHeldProgress = 0.9F;

  std::string sceneName;
  bool unloads = false;
  bool allowSceneActivation = true;
  float progress = 0;
  bool isDone = false;
};

/// The loaded scenes. A scene is a root object that bears its name; one more root holds the objects that are kept
/// across loads.
class Scenes {
 public:
  static void Register(const std::string& name, Builder build);
  static bool IsRegistered(const std::string& name);

  /// Loads a scene beside the others. Both throw when no scene has that name.
  static SceneObject& LoadNow(const std::string& name);
  static std::shared_ptr<SceneOperation> LoadAsync(const std::string& name);
  static std::shared_ptr<SceneOperation> UnloadAsync(const std::string& name);

  static int LoadedCount() { return Get().m_loaded.Count(); }
  static SceneObject& LoadedAt(int index) { return *Get().m_loaded[index]; }
  /// The root of the loaded scene of that name, or null.
  static SceneObject* FindLoaded(std::string_view name);

  /// The scene that takes objects made without a parent; before the first scene, the kept objects' root.
  static SceneObject& Active();
  static void SetActive(SceneObject& scene) { Get().m_active = scene; }
  static SceneObject& NewObject(std::string name) { return Active().AddChild(std::move(name)); }

  static SceneObject& KeptRoot() { return Get().m_kept; }
  /// Moves the top-level object that `object` is or lies under out of its scene.
  static void KeepAcrossLoads(SceneObject& object);

  /// Calls `visit` with the kept objects' root, then with each loaded scene's.
  static void ForEachRoot(auto&& visit) {
    visit(KeptRoot());
    for (int i = 0; i < LoadedCount(); ++i) visit(LoadedAt(i));
  }

  /// The first object of that name, or null.
  static SceneObject* FindObject(std::string_view name, Search search = Search::ActiveOnly);

  /// The first `T`, or null.
  template <class T>
  static T* Find(Search search = Search::ActiveOnly) {
    T* match = nullptr;
    ForEachRoot([&](SceneObject& root) { match = match ? match : root.FindInChildren<T>(search); });
    return match;
  }

  template <class T>
  static List<T*> FindAll(Search search = Search::ActiveOnly) {
    List<T*> matches;
    ForEachRoot([&](SceneObject& root) { root.Collect(matches, search); });
    return matches;
  }

  /// Grows whenever objects are destroyed, so that a holder of many handles knows when to test them.
  static int64_t DestructionCount() { return Get().m_destructionCount; }

  Scenes();

  void AdvanceLoads();
  void Doom(SceneObject& object) { m_doomed.emplace_back(object); }
  void DestroyDoomed();
  void DestroyAll();

 private:
  static Scenes& Get() { return App::Get<Scenes>(); }

  const Builder& BuilderOf(const std::string& name) const;
  void Advance(SceneOperation& operation);
  void DestroyNow(SceneObject& object);

  std::map<std::string, Builder> m_builders;
  SceneObject m_kept{"Kept"};
  List<std::unique_ptr<SceneObject>> m_loaded;
  Handle<SceneObject> m_active;
  std::vector<std::shared_ptr<SceneOperation>> m_operations;
  std::vector<Handle<SceneObject>> m_doomed;
  int64_t m_destructionCount = 0;
};
