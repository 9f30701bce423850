#pragma once

#include <array>

#include "framework/timer/timer.h"
#include "ui/panel/ui_base_panel.h"

class UILockButton;

/// Sells the levels of the timed score bonus, one at a time, and keeps the bonus's entry on the hub.
class UIScoreBonusPopup final : public UIBasePanel {
 public:
  Handle<Button> btnADS;
  Handle<Button> btnCoin;
  Handle<Button> btnClose;
  Handle<Text> txtCoin;
  /// Takes the place of the two buttons at the last level.
  Handle<SceneObject> goTopLevel;
  /// A level's marker: child 0 is its reached look, child 1 the other, child 2 the text of its percentage, and child 3
  /// marks the current level.
  Template goProcess;
  /// The markers become its children, between the two `xPos`.
  Handle<Slider> sliderProcess;
  std::array<float, 2> xPos{};
  Handle<Text> txtCountDonw;

  Handle<UILockButton> btnEnterIcon;
  Handle<SceneObject> goEnterTimer;
  Handle<Text> txtEnterTimer;
  Handle<SceneObject> goRedDot;

  void Refresh() { UpdateProcess(false); }

  void Start() override;

 private:
  void OnShowed(const IEvent& evt) override;
  void OnHided(const IEvent& evt) override;
  void Open();
  void OnCoinBtn();
  void OnADSBtn();
  void OnLevelChanged();

  void CreateLevelObjs();
  void UpdateProcess(bool glides);
  void StartUpdateTimer();
  void KillUpdateTimer();

  void RefreshIcon();
  void RefreshIconTimer();
  void CheckShowRedDot();
  /// Shows the time left in `text`, and has `timer` call `tick` each second. False, and no timer, when none is left.
  bool CountDown(Handle<TL::Timer>& timer, Text& text, void (UIScoreBonusPopup::*tick)());

  List<Handle<SceneObject>> m_goLevels;
  Handle<TL::Timer> m_iconTimer;
  Handle<TL::Timer> m_countTimer;
};
