/*
 * Switches the playing and lost panels on the level's state events, so one hides as the other
 * shows.
 */
#include "home/room/level/level_state_panels.h"

#include "framework/flow/game_level_manager.h"

void UIGamePlaying::Start() {
  Listen(EEventType::Game_Playing, this, &UIBasePanel::Show);
  Listen(EEventType::Game_Win, this, &UIBasePanel::Hide);
  Listen(EEventType::Game_Lose, this, &UIBasePanel::Hide);
  m_bagBtn->onClick.Add(this, [] { Raise(EEventType::Logic_Show_UIBag); });
}

void UIGameLose::Start() {
  Listen(EEventType::Game_Lose, this, &UIBasePanel::Show);
  Listen(EEventType::Game_Playing, this, &UIBasePanel::Hide);
  Listen(EEventType::Game_Win, this, &UIBasePanel::Hide);
  // The click itself hides nothing; the panel goes when Game_Playing arrives.
  m_restartBtn->onClick.Add(this, [] { GameLevelManager::Instance()->LoadCurrentLevel(); });
}
