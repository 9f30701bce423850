/*
 * Runs a scene switch as a chain of coroutines. LoadScene keeps the changing flag and catches
 * errors, while Switch checks the names, shows the transition scene, unloads the old scenes, loads
 * the new ones and removes the transition scene. Loads are held short of activation and released
 * later, which fixes the order in which scenes wake. The steps share m_screen, whose slider they
 * advance and whose state they poll. LoadScene does not test the flag itself, so callers must ask
 * IsChanging first.
 */
#include "framework/flow/scene_change_controller.h"

#include <stdexcept>

#include "framework/flow/change_scene_loading.h"
#include "framework/log/debugger.h"

using TL::Debugger;

namespace {

using ScreenState = ChangeSceneLoading::ELoadingSceneState;
using Operations = List<std::shared_ptr<SceneOperation>>;

void RequireScene(const std::string& name) {
  if (!Scenes::IsRegistered(name)) throw std::invalid_argument("There is no scene named \"" + name + '"');
}

// A missing or inactive root counts as a failed load; during a switch the exception travels up to
// LoadScene, which abandons it.
SceneObject& LoadedScene(const std::string& name) {
  SceneObject* root = Scenes::FindLoaded(name);
  if (!root || !root->IsActiveInHierarchy()) throw std::runtime_error("The scene \"" + name + "\" failed to load");
  return *root;
}

/// Starts loading the scenes, which stop short of waking.
Operations LoadHeld(const List<std::string>& names) {
  Operations loads;
  for (const std::string& name : names) loads.emplace_back(Scenes::LoadAsync(name))->allowSceneActivation = false;
  return loads;
}

// Waits for the operations in turn, so it ends when the slowest has arrived; an empty list waits
// for no frame. The list is taken by value because the coroutine needs its own copy while
// suspended.
Task WaitForProgress(Operations operations, float progress) {
  for (const auto& operation : operations) {
    while (operation->progress < progress) co_await NextFrame();
  }
}

Task Activate(Operations loads) {
  for (const auto& load : loads) load->allowSceneActivation = true;
  co_await WaitForProgress(loads, 1);
  for (const auto& load : loads) LoadedScene(load->sceneName);
}

// A failing callback is only logged, so it does not abandon the switch; an unset one is skipped.
void RunCallback(const Action& callback, std::string_view errorText) {
  try {
    if (callback) callback();
  } catch (const std::exception& error) {
    Debugger::LogError("[LOADING] {}{}", errorText, Describe(error));
  }
}

}  // namespace

void SceneChangeController::StartChange(List<std::string> sceneName, std::string loadFirst) {
  StartTask(LoadScene(std::move(sceneName), std::move(loadFirst)));
}

Task SceneChangeController::LoadScene(List<std::string> nextSceneName, std::string loadFirst) {
  m_isChanging = true;
  try {
    co_await Switch(nextSceneName, loadFirst);
    Debugger::Log("[LOADING] 切换场景完成");
  } catch (const std::exception& error) {
    Debugger::LogError("[LOADING] The scene switch is abandoned: {}", error.what());
    // Drops the one-shot callbacks, so that they neither report success now nor fire in a later
    // switch.
    m_loadSceneFinish = m_finish = nullptr;
    m_asyncLoadSceneFinish = {};
  }
  // Cleared before m_finish runs, so that the callback can request another switch. The exchange
  // empties the member first, which preserves a new m_finish set by that callback.
  m_isChanging = false;
  RunCallback(std::exchange(m_finish, nullptr), "加载场景结束,回调报错,");
}

Task SceneChangeController::Switch(List<std::string> nextSceneName, std::string loadFirst) {
  // For a list holding GameUI and a loadFirst naming a level scene, the level scene is the main
  // one; with loadFirst empty it is GameUI.
  const std::string mainScene = loadFirst.empty() && !nextSceneName.empty() ? nextSceneName[0] : loadFirst;
  RequireScene(mainScene);
  for (const std::string& name : nextSceneName) RequireScene(name);

  co_await ShowLoadingScene();
  co_await UnloadOldScenes();
  if (m_loadSceneMidAction) {
    RunCallback(m_loadSceneMidAction, "加载场景中回调报错:");
    co_await WaitForEndOfFrame();
  }
  co_await LoadNewScenes(nextSceneName, loadFirst);
  Scenes::SetActive(LoadedScene(mainScene));
  Debugger::Log("[LOADING] 完成新场景加载:{}", nextSceneName.Count());
  m_screen->SetSliderValue(0.8F);
  co_await NextFrame();
  co_await RemoveLoadingScene();
}

Task SceneChangeController::ShowLoadingScene() {
  Debugger::Log("[LOADING] 开始切换场景，加载loading场景");
  // An abandoned switch leaves it standing, since there is nothing else to show.
  if (!Scenes::FindLoaded(m_loadingSceneName)) {
    const Operations loads = LoadHeld({m_loadingSceneName});
    const auto& load = loads[0];
    // A held load stops at this progress, so waiting for 1 before Activate would never end.
    while (load->progress < SceneOperation::kHeldProgress) {
      Debugger::Log("[LOADING] LoadingScene:progress:{},isDone:{},allowSceneActivation:{}", load->progress,
                    load->isDone, load->allowSceneActivation);
      co_await NextFrame();
    }
    co_await Activate(loads);
  }
  Scenes::SetActive(LoadedScene(m_loadingSceneName));
  m_screen = Scenes::Find<ChangeSceneLoading>();
  // The screen needs two updates to reach Stay, and the old scenes remain loaded until then.
  m_screen->StartIn();
  while (m_screen->State() != ScreenState::Stay) co_await NextFrame();
}

Task SceneChangeController::UnloadOldScenes() {
  Debugger::Log("[LOADING] 卸载资源缓存");
  m_screen->SetSliderValue(0.1F);
  Debugger::Log("[LOADING] 卸载当前场景,场景数量:{}", Scenes::LoadedCount());
  Operations unloads;
  for (int i = Scenes::LoadedCount() - 1; i >= 0; --i) {
    const std::string& name = Scenes::LoadedAt(i).Name();
    // The transition scene is spared because m_screen lives in it and the remaining steps still
    // use it.
    if (name != m_loadingSceneName) unloads.push_back(Scenes::UnloadAsync(name));
  }
  co_await WaitForProgress(unloads, 1);
  m_screen->SetSliderValue(0.2F);
  co_await WaitForEndOfFrame();
}

Task SceneChangeController::LoadNewScenes(List<std::string> nextSceneName, std::string loadFirst) {
  Debugger::Log("[LOADING] 必须第一个完成的场景{}  - 加载新场景:{}", loadFirst, nextSceneName.Count());
  const Operations first = loadFirst.empty() ? Operations() : LoadHeld({loadFirst});
  co_await WaitForProgress(first, SceneOperation::kHeldProgress);
  m_screen->SetSliderValue(0.3F);
  const Operations others = LoadHeld(nextSceneName);
  co_await WaitForProgress(others, SceneOperation::kHeldProgress);

  Debugger::Log("[LOADING] 准备完成场景加载");
  m_screen->SetSliderValue(0.5F);
  // The first scene is fully awake before the others are released, so they can rely on what it
  // sets up.
  co_await Activate(first);
  // What the first scene makes from now on is its own, and does not leave with the transition scene.
  if (!loadFirst.empty()) Scenes::SetActive(LoadedScene(loadFirst));
  co_await Activate(others);
}

Task SceneChangeController::RemoveLoadingScene() {
  // The slider must be full, because the screen does not leave StartOut below 1 and the wait
  // further down would not end.
  m_screen->SetSliderValue(1);
  m_screen->StartOut();
  RunCallback(std::exchange(m_loadSceneFinish, nullptr), "加载场景结束前,回调报错,");
  // Moved out of the member so that it serves one switch only. Unlike the callback above, an
  // exception from this task reaches LoadScene and abandons the switch.
  Task lastStep = std::move(m_asyncLoadSceneFinish);
  co_await lastStep;
  while (m_screen->State() != ScreenState::OutFinish) co_await NextFrame();

  Debugger::Log("[LOADING] 卸载loading场景");
  const auto unload = Scenes::UnloadAsync(m_loadingSceneName);
  while (!unload->isDone) {
    Debugger::Log("[LOADING] LoadingScene:progress:{},isDone:{}", unload->progress, unload->isDone);
    co_await NextFrame();
  }
}
