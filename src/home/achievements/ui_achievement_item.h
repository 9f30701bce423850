#pragma once

#include "ui/panel/ui_base_item.h"

struct ACHIEVEMENT_DATA;

/// One kind of achievement: the step that the player is working on, and the button that claims it.
class UIAchievementItem final : public UIBaseItem {
 public:
  Handle<Image> m_icon;
  Handle<Text> m_contentText;
  /// Each covers the coloured star of one step until that is claimed.
  List<Handle<SceneObject>> m_starGreyList;
  Handle<Slider> m_progressSlider;
  Handle<Text> m_progressText;
  Handle<SceneObject> m_reward;
  Handle<Image> m_rewardImg;
  Handle<Text> m_rewardText;
  Handle<Button> m_claimGreyBtn;
  /// How much of the step's target is reached, on the grey claim button.
  Handle<Text> m_claimGreyText;
  Handle<Button> m_claimBtn;
  Handle<SceneObject> m_claimedObj;

  /// Gives whether the step can be claimed.
  bool Refresh();
  /// Steps that can be claimed come first, completed kinds last, and otherwise the kinds with fewer stars lead.
  bool ComesBefore(const UIAchievementItem& other) const;

  void Start() override;

 private:
  void ShowStep();
  bool SetAchievementBaseInfo(int level);
  void ShowProgress(const ACHIEVEMENT_DATA& step);
  void ShowReward(const ACHIEVEMENT_DATA& step);
  void ShowAllClaimed(int lastLevel);
  void ClaimReward();

  /// Every step is claimed.
  bool m_isClaimed = false;
  /// The current step is reached.
  bool m_isFinished = false;
  /// The number of steps claimed.
  int m_level = 0;
};
