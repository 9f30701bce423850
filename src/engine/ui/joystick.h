#pragma once

#include <optional>

#include "engine/ui/control.h"

class CanvasGroup;

/// A stick that appears wherever its rectangle is pressed, and otherwise rests faintly at home. Put it before the
/// buttons in the tree, so that it lies under them.
class Joystick final : public Control {
 public:
  Joystick() : Control(kPress | kDrag | kNoDragThreshold) {}

  /// `base` is a child, placed at home; `knob` is centred in `base` and travels to its rim.
  void SetParts(SceneObject& base, SceneObject& knob);
  /// Unreached: the game never runs this.
  void SetRestingAlpha(float alpha);

  /// Up to length 1 at the rim; zero when released or barely moved.
  Vec2 Direction() const { return m_direction; }
  bool IsHeld() const { return m_finger.has_value(); }
  /// The finger's way from the centre to the rim.
  float Radius() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void Show();

  Handle<CanvasGroup> m_base;
  Handle<SceneObject> m_knob;
  std::optional<FingerId> m_finger;
  Vec2 m_home{0};
  Vec2 m_center{0};
  Vec2 m_direction{0};
  float m_restingAlpha = 0.35F;
};
