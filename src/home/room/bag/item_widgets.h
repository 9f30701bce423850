#pragma once

#include "ui/panel/controls.h"

/// Shows how many reward pictures it holds, and the first of them.
class UIRewardBag final : public Component {
 public:
  Handle<Text> m_RewardCount;
  Handle<Image> m_CurrentRewardImg;
  List<const Sprite*> m_rewardItems;

  /// Unreached: the game never runs this.
  void AddReward(const Sprite* sprite);
  /// Unreached: the game never runs this.
  void ReduceReward();

  void Start() override { Refresh(); }

 private:
  void Refresh();
};

/// One booster: its count, or its price when the player has none, and whether it can be used.
class UIBooster final : public Component {
 public:
  bool canUse = false;
  int itemID = 0;
  Handle<CanvasGroup> m_canvasGroup;
  Handle<SceneObject> m_dot;
  Handle<Text> m_dotCount;
  Handle<SceneObject> m_buyMode;
  Handle<Text> m_diamondCost;
  /// The notice that it cannot be used, and that notice's two colours.
  Handle<Text> m_unable;
  Color m_normal;
  Color m_disappear = Color::Clear();

  void Refresh(bool active);
  /// Unreached: the game never runs this.
  void ShowUnableText();

  void Start() override;
};

/// The player's count of one item against a goal, brought up to date as the count changes.
class UIRegionGetAward final : public Component {
 public:
  int m_itemId = 0;
  double count = 0;
  Handle<Image> m_img;
  Handle<Image> m_tick;
  Handle<Text> m_rateTxt;

  void Start() override;
  void RefreshUI();
};
