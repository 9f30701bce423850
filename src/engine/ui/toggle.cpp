/*
 * Keeps an on/off state, shows the objects that match it, and emits only when SetOn really changes
 * it.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/scene_object.h"

void Toggle::SetOn(bool on) {
  if (on == m_on) return;
  SetOnWithoutNotify(on);
  onValueChanged.Emit(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
  m_on = on;
  if (m_whenOn) m_whenOn->SetActive(on);
  if (m_whenOff) m_whenOff->SetActive(!on);
}

void Toggle::SetLooks(SceneObject* whenOn, SceneObject* whenOff) {
  m_whenOn = whenOn;
  m_whenOff = whenOff;
  SetOnWithoutNotify(m_on);
}

void Toggle::Click() {
  SetOn(!m_on);
  // Comes after the flip, so the base click runs with the new state already set.
  Button::Click();
}
