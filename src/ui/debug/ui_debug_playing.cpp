/*
 * Wires the controls of the tester's page to the game: ending the level, giving items and
 * experience, and switching the readout, the letterbox and free ads. Most handlers act at once on
 * the bag, the record or a manager; the readout is switched by an event.
 */
#include "ui/debug/ui_debug_playing.h"

#include "data/progress_tables.h"
#include "engine/app/screen.h"
#include "engine/core/log.h"
#include "engine/draw/camera.h"
#include "engine/ui/toggle.h"
#include "framework/events/events.h"
#include "framework/flow/game_controller.h"
#include "framework/game_consts.h"
#include "services/ads/advertisement_manager.h"
#include "state/inventory/obj_bag.h"
#include "state/obj_player.h"
#include "state/progress/obj_achievement.h"

namespace {

ObjAchievement& Progress() { return *GameSaver::Record().achievement; }
// Looks up the row of the level as it is now, so the answer changes once a level is gained.
int ExpOfLevel() { return DICT_PLAYER_LEVEL::Para()[Progress().m_level].EXP; }

/// Narrows each camera that fills the screen to `aspect`, and gives any other the whole screen back.
void SwitchLetterbox(float aspect) {
  const Bounds whole{Vec2(0), Vec2(1)};
  // Viewports are shares of the screen, and the size is given as half extents. On a screen of 2.5
  // to 1, an aspect of 5:4 takes half the width, from 0.25 to 0.75, at full height.
  const Bounds narrowed = Bounds::Around(Vec2(0.5F), Vec2(aspect / Screen::Aspect(), 1) * 0.5F);
  // Goes by what the camera has now, not by the toggle's value, so a second change of either
  // toggle brings the whole screen back.
  for (Camera* camera : Camera::All()) camera->SetViewport(camera->Viewport() == whole ? narrowed : whole);
}

}  // namespace

void UIDebugPlaying::Start() {
  m_winBtn->onClick.Add(this, [] { GameController::Instance()->GameWin(); });
  m_loseBtn->onClick.Add(this, [] { GameController::Instance()->GameLose(); });
  GiveOnTap(*m_addCoinBtn, GameConsts::Coin, 10000);
  GiveOnTap(*m_addExpBtn, GameConsts::Exp, 1000);
  GiveOnTap(*m_addDiamondBtn, GameConsts::Diamond, 100);
  GiveOnTap(*m_addStarBtn, GameConsts::Star, 30);
  GiveOnTap(*m_addEnergyBtn, GameConsts::Energy, 1);
  // These go straight to the achievement record, while the button for `GameConsts::Exp` adds an
  // item to the bag.
  m_addExp10Btn->onClick.Add(this, [] { OnExpUp(10); });
  m_addExp5Btn->onClick.Add(this, [] { OnExpUp(5); });
  m_addExp1Btn->onClick.Add(this, [] { OnExpUp(1); });
  m_levelUp->onClick.Add(this, [] { OnLevelUp(); });

  m_showInfoTog->onValueChanged.Add(this, [](bool on) { Raise(EEventType::Debug_Info, on); });
  m_screenScaleTog5_4->onValueChanged.Add(this, [] { SwitchLetterbox(5.F / 4); });
  m_screenScaleTog16_9->onValueChanged.Add(this, [] { SwitchLetterbox(16.F / 9); });
  // The switch outlasts a reload of the level, and the toggle does not.
  m_freeAD->SetOnWithoutNotify(AdvertisementManager::m_freeAD());
  m_freeAD->onValueChanged.Add(this, [](bool on) { AdvertisementManager::m_freeAD() = on; });
}

void UIDebugPlaying::GiveOnTap(Button& button, int itemId, double count) {
  // Both values are captured by copy, since the handler runs long after this call has returned.
  button.onClick.Add(this, [itemId, count] { PlayerBag().Item(itemId).Add(count); });
}

void UIDebugPlaying::OnExpUp(int count) {
  Progress().GetExp(count);
  // Read after the gain, so the line shows the level and the experience that came of it.
  Log::Info("增加EXP：{0}>>>当前进度>>>等级{1}({2}/{3})", count, Progress().m_level, Progress().m_exp, ExpOfLevel());
}

// Gives just what the level still lacks: with 30 of 100 gathered, it adds 70.
void UIDebugPlaying::OnLevelUp() { OnExpUp(ExpOfLevel() - Progress().m_exp); }
