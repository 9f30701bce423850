#pragma once

#include <array>

#include "ui/panel/ui_base_panel.h"

class UIActivityChestReward;
class UIActivityZooRaceChestItem;
class UILockButton;

/// The Zoo Race's panel: the track of chests, and the ways to earn race coins. It also switches the race's entries on
/// the hub and the mode picker.
class UIActivityZooRace final : public UIBasePanel {
 public:
  Handle<SceneObject> menuEntrance;
  Handle<SceneObject> modeEntrance;
  Handle<UILockButton> menuActivityButton;
  Handle<SceneObject> redPoint;

  Handle<Text> timeRemain;
  Handle<Text> activityCoin;
  Handle<Button> Close;
  Handle<Button> Pass;
  Handle<Button> startGame;
  Handle<Button> ad;
  Handle<Text> adGainText;
  Handle<UIActivityChestReward> uiChestReward;

  /// Chests and skin previews become its children, between the two `xPosLimit`.
  Handle<Slider> slider;
  std::array<float, 2> xPosLimit{};
  Template chestTemplate;
  Template skinTemplate;

  /// Claims the stop of the track with that id.
  void OpenChest(int chestId);
  /// Does nothing while the panel is hidden.
  void Refresh();
  void RefreshTimeRemain(float seconds);

  void Start() override;

 private:
  void OnShowed(const IEvent& evt) override;
  void OnHided(const IEvent& evt) override;
  void CreateChestList();
  void UpdateChestStatus();
  void CheckReddot();
  void OnItemChanged(const IEvent& evt);
  void ShowEntrance();
  void HideEntrance();

  void OnClickMenuActivityButton();
  void OnClickPass();
  void OnClickAd();
  void OnClickStartGame();

  List<Handle<UIActivityZooRaceChestItem>> m_chestItems;
};
