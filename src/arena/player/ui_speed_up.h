#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

class CanvasGroup;
class SnakePlayer;

/// The speed button: the player's snake speeds for as long as it is held. It shows and hides the stick with itself.
class UISpeedUp final : public Component, public PointerHandler {
 public:
  UISpeedUp() : PointerHandler(kPress) {}

  void Start() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }

  Handle<SnakePlayer> snake;
  Handle<CanvasGroup> m_canvasGroup;

 private:
  void SetShown(bool shown);
};
