#pragma once

#include "ui/panel/ui_base_panel.h"

class UIAchievementItem;

/// Lists every kind of achievement, those with something to claim first as it opens.
class UIAchievement final : public UIBasePanel {
 public:
  Handle<Button> m_closeBtn;
  Handle<Button> m_shopBtn;
  /// The rows' parent, in a scroll view.
  Handle<SceneObject> m_content;
  Template m_achievementItemPrefab;

  /// Refreshes the rows where they stand, and tells the hub whether one can be claimed.
  void RefreshAll();

  void Start() override;

 private:
  void OnShowed(const IEvent& evt) override;
  void GenerateAchievementItem();
  void SortAllItem();

  List<Handle<UIAchievementItem>> m_achievementItemList;
};
