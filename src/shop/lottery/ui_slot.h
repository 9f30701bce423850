#pragma once

#include <optional>

#include "engine/scene/task.h"
#include "ui/panel/ui_base_item.h"
#include "ui/panel/ui_base_panel.h"

struct SLOTS_REWARD_DATA;
class UILockButton;
class UISlotRoller;

/// One line of the slot machine's pay table.
class UISlotRewardItem final : public UIBaseItem {
 public:
  /// Holds the symbols. A result without fixed symbols shows `txtTips`, which is optional, in its place.
  Handle<SceneObject> list;
  List<Handle<Image>> iconFruit;
  Handle<Text> txtTips;
  Handle<Image> iconItem;
  Handle<Text> txtReward;

  /// False when a row that it shows is missing, and it stays hidden.
  bool Fill(const SLOTS_REWARD_DATA& result);
};

/// The slot machine: free now and then, otherwise for coins or a video. The record draws the result and pays it.
class UISlot final : public UIBasePanel {
 public:
  Handle<UILockButton> btnEnter;
  Handle<SceneObject> goRedDot;

  /// From left to right.
  List<Handle<UISlotRoller>> sollerLst;
  /// The pay table's lines, and a line, which carries a `UISlotRewardItem`. Their parent is the board.
  Handle<SceneObject> rewardList;
  Template rewardItem;

  /// The free spin, and the two others that take its place during the cool-down.
  Handle<Button> btnStart;
  Handle<Button> btnCoin;
  Handle<Button> btnADS;
  Handle<Button> btnClose;
  Handle<Button> btnInformation;
  /// Points at the button until the first spin.
  Handle<SceneObject> goFinger;
  /// Is activated by three of a kind, and ends by itself.
  Handle<SceneObject> goConfetti;

  /// Where the winnings fly.
  Handle<Text> txtCoin;
  Handle<Text> txtCoinCost;
  /// Its parent shows and hides with it.
  Handle<Text> txtCounter;
  Handle<Text> txtMessage;

  void Start() override;
  void Update() override;
  void OnApplicationQuit() override;

 private:
  struct Spin {
    /// A SLOTS_REWARD row.
    int resultId;
    bool isFree;
  };

  void OnShowed(const IEvent& evt) override;
  void WireButtons();
  void RefreshCD();
  void SpinForCoins();
  void StartRollSlot(bool isFree);
  Task DoingSlot(List<int> symbols);
  void ShowWin(const List<int>& symbols);
  void Claim();
  void SetSpin(std::optional<Spin> spin);

  /// The spin that has not been claimed yet.
  std::optional<Spin> m_spin;
};

/// Every result of the slot machine with its chance.
class UISlotInformation final : public UIBasePanel {
 public:
  /// Their children are the lines; each has a text on it or below it.
  Handle<SceneObject> rewardLevelParent;
  Handle<SceneObject> rewardProbParent;
  Handle<Button> closeBtn;

  void Start() override;
};
