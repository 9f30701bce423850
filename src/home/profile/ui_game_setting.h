#pragma once

#include "ui/panel/ui_base_panel.h"

/// The switches for music, sound effects and vibration. It shows itself, and stays.
class UIGameSetting final : public UIBasePanel {
 public:
  Handle<Button> m_musicBtn;
  Handle<Button> m_soundBtn;
  Handle<Button> m_vibrationBtn;
  /// The marks that strike a switch out while it is off.
  Handle<Image> m_musicLine;
  Handle<Image> m_soundLine;
  Handle<Image> m_vibrationLine;

  void Start() override;

 private:
  void WireSwitch(const Handle<Button>& button, bool& setting);
  void Apply();
  void Refresh();
};
