#pragma once

#include "ui/panel/ui_base_panel.h"

/// Says that more stars are needed.
class UILock final : public UIBasePanel {
 public:
  Handle<Button> m_closeButton;
  Handle<Button> m_returnPlaying;

  void Start() override;

 private:
  void ReturnPlaying();
};

/// The short notice for a tap on a decoration that is still locked.
class UIGameTips final : public UIBasePanel {
 public:
  Handle<Text> m_text;

  void Start() override;

 private:
  void OnShowed(const IEvent& evt) override;
};
