#pragma once

#include "ui/panel/controls.h"

/// For a flying template whose animation ends in a puff.
class UIFlyEffect final : public Component {
 public:
  Handle<SceneObject> m_startEffect;
  /// Plays when it is activated.
  Handle<SceneObject> m_endEffect;

  void PlayEndEffect();
};
