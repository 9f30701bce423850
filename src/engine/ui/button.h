#pragma once

#include "engine/core/signal.h"
#include "engine/ui/control.h"

/// A control that is tapped or held. It dips under the finger.
class Button : public Control {
 public:
  Button() : Control(kPress | kClick) {}

  Signal<> onClick;
  /// The first finger came down on it; the last one left, with or without a click.
  Signal<> onPress;
  Signal<> onRelease;

  /// Unreached: the game never runs this.
  bool IsPressed() const { return m_pressed; }
  /// Switch it off for a button that covers the screen.
  void SetDips(bool dips) { m_dips = dips; }

  float DrawScale() const override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  virtual void Click() { onClick.Emit(); }

 private:
  /// In real time, so that it dips while the game stands still.
  double m_changedAt = -1;
  int m_fingers = 0;
  bool m_pressed = false;
  bool m_dips = true;
};
