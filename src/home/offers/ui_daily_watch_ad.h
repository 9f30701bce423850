#pragma once

#include "ui/panel/ui_base_panel.h"

/// Rewards a daily quota of videos. Nothing opens it yet: the quota waits for the tenth chapter.
class UIDailyWatchAD final : public UIBasePanel {
 public:
  Handle<Button> m_ADBtn;
  Handle<Button> m_closeBtn;
  /// An icon for each reward, with its count's text as its first child.
  List<Handle<Image>> rewardList;

  void Start() override;

 private:
  void OnShowed(const IEvent& evt) override;
  void RefreshUI() const;
  void RefreshOpenButtton();
  void ADComplete();
};
