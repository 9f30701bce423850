#pragma once

#include "engine/ui/button.h"

/// A button that each click switches on or off.
class Toggle final : public Button {
 public:
  explicit Toggle(bool on = false) : m_on(on) {}

  /// Also when set from code.
  Signal<bool> onValueChanged;

  /// Unreached: the game never runs this.
  bool IsOn() const { return m_on; }
  void SetOn(bool on);
  void SetOnWithoutNotify(bool on);

  /// Objects that are active only while it is on, and only while it is off. Either may be null.
  void SetLooks(SceneObject* whenOn, SceneObject* whenOff = nullptr);

 private:
  void Click() override;

  Handle<SceneObject> m_whenOn;
  Handle<SceneObject> m_whenOff;
  bool m_on;
};
