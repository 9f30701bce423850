#pragma once

#include "ui/panel/ui_base_panel.h"

class SnakeIdle;

/// After a result, shows how far the matches' scores have filled the bar toward a skin. A full bar is claimed with
/// videos, or forfeited.
class UILevelADSkinPopup final : public UIBasePanel {
 public:
  Handle<SnakeIdle> snake;
  Handle<Button> watchBtn;
  Handle<Button> cancelBtn;
  Handle<Button> closeBtn;
  Handle<Slider> slider;
  /// Holds the controls of a full bar.
  Handle<SceneObject> buttons;
  /// Takes their place until then.
  Handle<SceneObject> notYet;
  Handle<Text> processTxt;

  void Start() override;

 private:
  void OnShowed(const IEvent& evt) override;
  void OnHided(const IEvent& evt) override;
  void Refresh();
  void AnimateProgress(float from, float to);
  void ShowPercent(float fraction) const;
  void SetButtonsOn(bool on) const;
  void OnCancelBtn();
};
