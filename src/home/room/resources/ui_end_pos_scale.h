#pragma once

#include "ui/panel/ui_base_panel.h"

/// Switches the pulses of the resource counters on and off by event.
class UIEndPosScale final : public UIBasePanel {
 public:
  /// Each carries the `Animator` that makes it pulse. The scene sets those that it has.
  Handle<SceneObject> m_gearPos;
  Handle<SceneObject> m_starPos;
  Handle<SceneObject> m_diamondPos;
  Handle<SceneObject> m_coinPos;
  Handle<SceneObject> m_colaPos;
  Handle<SceneObject> m_colaPosTxt;
  Handle<SceneObject> m_woodPos;
  Handle<SceneObject> m_woodPosTxt;
  Handle<SceneObject> m_fruitPos;
  Handle<SceneObject> m_silverKeyPos;
  /// Sparkles while it is active.
  Handle<SceneObject> m_woodShining;

  void Start() override;

 private:
  void BindPulse(EEventType start, EEventType stop, const List<Handle<SceneObject>>& targets);
};
