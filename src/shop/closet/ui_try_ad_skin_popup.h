#pragma once

#include "ui/panel/ui_base_panel.h"

class SnakeIdle;

/// Offers to lend a skin for a video, between a result and its retry. However it closes, the match starts over.
class UITryADSkinPopup final : public UIBasePanel {
 public:
  Handle<SnakeIdle> snakeIdle;
  Handle<Button> btnADS;
  Handle<Button> btnCancel;
  Handle<Button> btnClose;

  void Start() override;

 private:
  void OnShowed(const IEvent& evt) override;
  void OnHided(const IEvent& evt) override;
  void WatchAd();
  void Decline();

  int m_skinID = 0;
};
