#pragma once

#include "engine/core/signal.h"
#include "engine/ui/control.h"

/// A handle that slides along its parent. The value is 0 at the left or the bottom, and 1 at the other end.
class Scrollbar final : public Control {
 public:
  explicit Scrollbar(Orientation orientation = Orientation::Horizontal)
      : Control(kPress | kDrag | kNoDragThreshold), m_axis(static_cast<int>(orientation)) {}

  /// Also when set from code.
  Signal<float> onValueChanged;

  /// `handle` is placed with `Fill`; the bar then moves its anchors.
  void SetHandle(SceneObject& handle);
  /// When off it only shows its value, and takes no hits.
  void SetDraggable(bool draggable) { SetHandledKinds(draggable ? kPress | kDrag | kNoDragThreshold : 0); }

  float Value() const { return m_value; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  /// The handle's share of the length.
  /// Unreached: the game never runs this.
  float Size() const { return m_size; }
  void SetSize(float size);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  float Along(Vec2 point) const;
  float HandleStart() const { return m_value * (1 - m_size); }
  void Show();

  Handle<SceneObject> m_handle;
  int m_axis;
  float m_value = 0;
  float m_size = 0.2F;
  /// From the handle's start to the finger.
  float m_grip = 0;
};
