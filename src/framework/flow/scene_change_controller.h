#pragma once

#include <string>

#include "engine/scene/task.h"
#include "framework/singleton/mono_singleton.h"

class ChangeSceneLoading;

/// Replaces the loaded scenes with new ones, behind the transition scene.
class SceneChangeController final : public TL::MonoSingleton<SceneChangeController> {
 public:
  static constexpr const char* m_loadingSceneName = "GameLoading";

  /// Runs between the old scenes and the new, in every switch. The other three are cleared after use.
  Action m_loadSceneMidAction;
  /// These two run once the new scenes are up, before the transition screen leaves.
  Action m_loadSceneFinish;
  Task m_asyncLoadSceneFinish;
  /// Runs when the transition scene is gone.
  Action m_finish;

  /// `loadFirst`, unless empty, wakes before the others and becomes the active scene; else the first of the list does.
  /// A scene that does not exist is logged, and ends the switch before anything is unloaded.
  Task LoadScene(List<std::string> nextSceneName, std::string loadFirst);
  void StartChange(List<std::string> sceneName, std::string loadFirst);
  bool IsChanging() const { return m_isChanging; }

 private:
  Task Switch(List<std::string> nextSceneName, std::string loadFirst);
  Task ShowLoadingScene();
  Task UnloadOldScenes();
  Task LoadNewScenes(List<std::string> nextSceneName, std::string loadFirst);
  Task RemoveLoadingScene();

  Handle<ChangeSceneLoading> m_screen;
  bool m_isChanging = false;
};
