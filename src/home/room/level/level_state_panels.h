#pragma once

#include "ui/panel/ui_base_panel.h"

/// Shown while a level is being played; it holds the way to the bag.
class UIGamePlaying final : public UIBasePanel {
 public:
  Handle<Button> m_bagBtn;

  void Start() override;
};

/// Shown when the level is lost; its button loads the level again.
class UIGameLose final : public UIBasePanel {
 public:
  Handle<Button> m_restartBtn;

  void Start() override;
};

/// The screen before a level. Levels start at once, so it stays hidden.
class UIGamePrepare final : public UIBasePanel {
 public:
  void Start() override { Hide(); }
};
