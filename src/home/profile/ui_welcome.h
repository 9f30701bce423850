#pragma once

#include "ui/panel/ui_base_panel.h"

/// Greets a new player, until they have dismissed it once.
class UIWelcome final : public UIBasePanel {
 public:
  Handle<Button> m_btn;

  void Start() override;

 private:
  void Welcome();
};
