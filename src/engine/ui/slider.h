#pragma once

#include "engine/core/signal.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/control.h"

/// A value shown as a bar that fills from the left. It takes no hits unless it is made draggable.
class Slider final : public Control {
 public:
  Slider() : Control(0) {}

  /// Also when set from code.
  Signal<float> onValueChanged;

  /// `fill` is placed as it looks when full. The slider then sets its width, or the fill amount of its filled `Image`.
  void SetFill(SceneObject& fill);
  /// `handle` travels along the whole width of its parent.
  /// Unreached: the game never runs this.
  void SetHandle(SceneObject& handle);
  /// Unreached: the game never runs this.
  void SetDraggable(bool draggable) { SetHandledKinds(draggable ? kPress | kDrag | kNoDragThreshold : 0); }

  float Value() const { return m_value; }
  /// Kept within the range; not a number counts as its start.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  /// From 0 at the start of the range to 1 at its end.
  float NormalizedValue() const;

  /// 0 to 1 at first.
  void SetRange(float min, float max);
  /// Unreached: the game never runs this.
  float MinValue() const { return m_min; }
  float MaxValue() const { return m_max; }
  /// Unreached: the game never runs this.
  void SetMinValue(float min) { SetRange(min, m_max); }
  void SetMaxValue(float max) { SetRange(m_min, max); }

  void Start() override { Show(); }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

 private:
  void Show();
  void ShowFill(float fraction);

  Handle<SceneObject> m_fill;
  Handle<SceneObject> m_handle;
  Place m_fullPlace;
  float m_value = 0;
  float m_min = 0;
  float m_max = 1;
};
