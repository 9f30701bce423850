#pragma once

#include "ui/panel/ui_base_panel.h"

/// A bare panel that the bonus's show and hide events switch.
class UIScoreBouns final : public UIBasePanel {
 public:
  void Start() override;
};
