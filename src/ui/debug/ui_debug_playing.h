#pragma once

#include "ui/panel/controls.h"

/// The controls on the tester's page.
class UIDebugPlaying final : public Component {
 public:
  Handle<Button> m_winBtn;
  Handle<Button> m_loseBtn;
  Handle<Button> m_addCoinBtn;
  /// Adds race coins; the player's experience comes from the four buttons below.
  Handle<Button> m_addExpBtn;
  Handle<Button> m_addDiamondBtn;
  Handle<Button> m_addStarBtn;
  Handle<Button> m_addEnergyBtn;
  Handle<Button> m_addExp10Btn;
  Handle<Button> m_addExp5Btn;
  Handle<Button> m_addExp1Btn;
  Handle<Button> m_levelUp;
  Handle<Toggle> m_showInfoTog;
  Handle<Toggle> m_screenScaleTog5_4;
  Handle<Toggle> m_screenScaleTog16_9;
  Handle<Toggle> m_freeAD;

  static void OnExpUp(int count);
  static void OnLevelUp();

  void Start() override;

 private:
  void GiveOnTap(Button& button, int itemId, double count);
};
