#pragma once

#include "engine/scene/template.h"
#include "ui/panel/controls.h"

/// A button that loads one level.
class UIDebugLevelItem final : public Component {
 public:
  Handle<Button> m_btn;
  Handle<Text> m_txt;
  int m_levelid = 0;

  void OnLevelSelected() const;

  void Start() override { m_btn->onClick.Add(this, &UIDebugLevelItem::OnLevelSelected); }
};

/// The tester's list of all levels, under the name of the current one.
class UIDebugLevel final : public Component {
 public:
  Handle<SceneObject> m_levelParent;
  /// Carries a `UIDebugLevelItem`.
  Template m_levelItem;
  Handle<Text> m_curLevelName;

  void Start() override;
};
