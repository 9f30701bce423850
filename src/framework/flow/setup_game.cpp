/*
 * Marks the root object as kept before requesting the level, because the switch unloads the
 * starting scene; without that object no level is requested.
 */
#include "framework/flow/setup_game.h"

#include "framework/flow/game_level_manager.h"
#include "framework/log/debugger.h"

void SetupGame::Start() {
  SceneObject* root = Scenes::FindObject(m_gameObjName);
  if (!root) return TL::Debugger::LogError("[Tavlo] Game Obj {} is not exist! Exit this game", m_gameObjName);
  Scenes::KeepAcrossLoads(*root);
  App::SetTargetFrameRate(60);
  GameLevelManager::Instance()->LoadCurrentLevel();
}
