#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

class InputTouch;

/// Shows the stick of `InputTouch` as a base and a knob. Both are anchored at the centre of the canvas.
/// Unreached: the game never runs this.
class JoyStick final : public Component {
 public:
  enum class JoyType { Follow, Fixed };

  Handle<SceneObject> background;
  Handle<SceneObject> handle;
  /// How far the knob travels.
  float radius = 100;
  /// Otherwise it is shown only while pressed.
  bool spring = false;
  JoyType type = JoyType::Follow;

  bool Initialized() const { return m_initialized; }
  void Register();
  void Cancel();

  /// For the release, the press, and each frame between them.
  void ResetCoordinate();
  void SetCoordinate();
  void UpdateCoordinate();

  void Awake() override { Register(); }
  void OnDestroy() override { Cancel(); }

 private:
  void FollowFinger();
  void MoveTo(SceneObject& part, Vec2 screenPoint) const;

  Handle<InputTouch> m_input;
  Handle<SceneObject> m_rootRect;
  Vec2 m_defalutPoint{0};
  bool m_initialized = false;
};
