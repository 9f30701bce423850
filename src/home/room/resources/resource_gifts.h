#pragma once

#include "ui/panel/ui_base_panel.h"

/// The daily gift of free energy.
class UIEnergyReward final : public UIBasePanel {
 public:
  Handle<Button> m_getBtn;
  Handle<Image> m_iconImg;

  void Start() override;

 private:
  void Claim();
};

/// Coins for a video, a few times a level, for a player who is short of them. It waits for a late chapter.
class UIGameFreeGems final : public UIBasePanel {
 public:
  static constexpr int kCoinsPerVideo = 30;

  Handle<Button> m_ADBtn;
  Handle<Button> m_closeBtn;
  /// Lies outside the panel. Its text and these two images turn grey while no video is ready.
  Handle<Button> m_openBtn;
  Handle<Text> m_openBtnTxt;
  Handle<Image> m_bgImg;
  Handle<Image> m_iconImg;

  void Start() override;

 private:
  void ShowPanel();
  void SetInGame();
  void SetLeaveGame();
  void Grant();
  void RefreshUI();

  float m_needDiamondCount = 0;
  int m_currentADCount = 0;
  bool m_isInGame = false;
};
