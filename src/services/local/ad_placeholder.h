#pragma once

#include "engine/scene/component.h"

class Button;
class Text;

/// The screen that stands in for an ad. It belongs on an object that stays active, with `m_root` on a modal canvas.
class AdPlaceholder final : public Component {
 public:
  Handle<SceneObject> m_root;
  /// The seconds left.
  Handle<Text> m_countdownText;
  /// What closing now would mean.
  Handle<Text> m_hintText;
  Handle<Button> m_closeBtn;

  AdPlaceholder() { RunWhileSuspended(); }

  void Awake() override;
  void Update() override;

 private:
  void Refresh();

  int m_shownSeconds = 0;
};
