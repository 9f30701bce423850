#pragma once

#include "ui/panel/ui_base_panel.h"

/// The tester's button and the page that it opens. It also reads the number keys, whatever is shown.
class UIDebug final : public UIBasePanel {
 public:
  Handle<SceneObject> m_debugPanel;
  Handle<Button> m_debugBtn;

  void TogglePage() { SetShown(m_debugPanel, !m_debugPanel->IsActive()); }

  void Start() override;
  void Update() override;

 private:
  /// A lost level closes the page too, which would cover the level's result; a win leaves it open, so that a
  /// level can be chosen from it.
  void HideWithPage(const IEvent& evt);
};

/// The average frame rate since launch; `Debug_Info` switches it on and off.
class UIDebugInfo final : public UIBasePanel {
 public:
  Handle<Text> m_fpsTxt;

  void Start() override;
  void Update() override;

 private:
  void ToggleInfo(const IEvent& evt);
};
