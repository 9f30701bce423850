/*
 * Builds one button for each row of the level table; a tap records that level as the current one
 * and loads it.
 */
#include "ui/debug/ui_debug_level.h"

#include "data/mode_tables.h"
#include "framework/flow/game_level_manager.h"
#include "state/obj_player.h"
#include "state/progress/obj_levels.h"

void UIDebugLevelItem::OnLevelSelected() const {
  GameSaver::Record().levels->currentLevelID = m_levelid;
  GameLevelManager::Instance()->LoadLevel(m_levelid);
}

void UIDebugLevel::Start() {
  m_curLevelName->SetText(GameLevelManager::Instance()->GetCurLevelName());
  // Has to come before the loop below, or it would destroy the new buttons too.
  for (SceneObject* child : m_levelParent->Children()) child->Destroy();
  for (const LEVEL_DATA& row : DICT_LEVEL::Para()) {
    auto& item = m_levelItem.Instantiate(*m_levelParent).Get<UIDebugLevelItem>();
    item.m_levelid = row.ID;
    item.m_txt->SetText(row.NAME);
  }
}
