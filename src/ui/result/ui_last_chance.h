#pragma once

#include "framework/game_consts.h"
#include "ui/panel/ui_base_panel.h"

/// Offers to bring the player's snake back, a second after it died: for a card, for coins or for a video, and for
/// nothing in team mode. Giving up opens the result, as does any death in the ranking mode.
class UILastChance final : public UIBasePanel {
 public:
  /// The offer outside team mode.
  Handle<SceneObject> m_common;
  Handle<Button> m_closeBtn;
  Handle<Button> m_coinBtn;
  Handle<Button> m_adBtn;
  Handle<Text> m_commonCountDownText;
  /// The price, and its two icons.
  Handle<Text> m_coinText;
  Handle<Image> m_coinImg;
  Handle<Image> m_respawnCardImg;

  /// What is at stake: the place, the score and the coins picked up.
  Handle<Text> m_rankText;
  Handle<Text> m_weightText;
  Handle<Text> m_coinsText;
  Handle<Image> m_gainCoinsImg;

  Handle<SceneObject> m_team;
  Handle<Button> m_teamBtn;
  Handle<Text> m_teamCountDownText;
  Handle<Slider> m_teamCountDownSlider;

  void Start() override;
  void Update() override;

 private:
  void PlayerDead();
  void ShowDeadUI();
  void OnCointinue();
  void Refresh();
  void Dismiss();

  void OnShowed(const IEvent& evt) override;
  void OnHided(const IEvent& evt) override;
  void ShowStakes();
  void ShowPlace();
  void SetRespanCost() const;
  void StartCountDown(int seconds);
  void Tick();
  void ShowCountDown() const;

  void CostCoin();
  void WatchAd();
  void ResumeGame(std::string_view reason);
  void OpenResult();

  int m_needCoin = GameConsts::RespawnBaseCoin;
  int m_countDown = 0;
  int m_shownPlace = 0;
  /// While the shop is open, or a video was asked for.
  bool m_pause = false;
  /// The exit box is open; the offer is due and waits for it.
  bool m_isOpenExit = false;
  bool m_isWaitShow = false;
};
