/*
 * Turns a level id into a scene switch: the row is looked up, the switcher gets a finish callback,
 * and that callback enters the playing state.
 */
#include "framework/flow/game_level_manager.h"

#include "framework/flow/game_controller.h"
#include "framework/flow/scene_change_controller.h"
#include "framework/log/debugger.h"
#include "framework/save/game_saver.h"
#include "framework/save/record_access.h"

void GameLevelManager::LoadCurrentLevel() {
  LoadLevel(App::Get<RecordAccess>().GetCurrentLevelID(GameSaver::Record()));
}

void GameLevelManager::LoadLevel(int id) {
  const auto switcher = SceneChangeController::Instance();
  // Tested before the lookup, so a refused request leaves m_currentLevel and the running switch's
  // m_finish untouched.
  if (switcher->IsChanging()) return TL::Debugger::LogError("[Tavlo] Level {} is ignored during a scene switch", id);

  m_currentLevel = App::Get<LevelTable>().Find(id);
  if (!m_currentLevel) return TL::Debugger::LogError("[Tavlo] 没有这一关 id={}", id);
  switcher->m_finish = WhileAlive(this, &GameLevelManager::OnChangeFinished);
  switcher->StartChange({m_uiScene}, m_currentLevel->scene);
}

void GameLevelManager::UnlockLevel() {
  App::Get<RecordAccess>().LevelPassed(GameSaver::Record(), 0);
  LoadCurrentLevel();
}

// An abandoned switch clears m_finish, so this runs only after success, with the row that
// LoadLevel stored.
void GameLevelManager::OnChangeFinished() {
  TL::Debugger::Log("[Tavlo] 加载{}场景成功", m_currentLevel.value().scene);
  GameController::Instance()->GamePlaying();
}
