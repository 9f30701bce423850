#pragma once

#include "ui/panel/ui_base_panel.h"

/// Freezes the arena when the time-limited mode runs out, and offers more time for a video before the result opens.
class UITimeUp final : public UIBasePanel {
 public:
  Handle<Button> m_closeBtn;
  Handle<Button> m_adBtn;
  Handle<Text> m_countDownText;

  void Start() override;

 private:
  void OnShowed(const IEvent& evt) override;
  void Tick();
  void OpenResult();
  void WatchAd();
  void ResumeGame();
  void Dismiss();

  int m_countDown = 0;
};
