#pragma once

#include "ui/panel/ui_base_panel.h"

class Animator;
class UILockButton;

/// The free chest on the home page, which counts down the play time to its next box. It has no root to show.
class UIOnlineReward final : public UIBasePanel {
 public:
  Handle<UILockButton> boxBtn;
  Handle<Text> boxTimerText;
  /// Plays while a box is ready.
  Handle<Animator> m_logo;
  Handle<SceneObject> m_redDot;

  void Start() override;
  void Update() override;

 private:
  void RefreshButton();
  void RefreshText();
  void OnBoxTapped();
};
