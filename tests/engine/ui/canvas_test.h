#pragma once

#include "engine/input/input.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

/// A root canvas of 1920 x 1080, and fingers to work it with.
class CanvasTest : public EngineTest {
 protected:
  /// A rectangle by its lower left corner.
  static Place Box(Vec2 corner, Vec2 size) { return At(Anchor::kBottomLeft, corner, size); }

  /// A button that notes its clicks in `m_heard`.
  Button& AddButton(SceneObject& parent, const std::string& name, const Place& place = Fill()) {
    auto& button = AddRect(parent, name, place).Add<Button>();
    button.onClick.Add(&button, [this, name] { m_heard += name + " "; });
    return button;
  }

  void Press(Vec2 point, FingerId finger = 0) {
    Input::FeedFingerDown(finger, point);
    RunFrames();
  }
  void Move(Vec2 point, FingerId finger = 0) {
    Input::FeedFingerMove(finger, point);
    RunFrames();
  }
  void Lift(FingerId finger = 0) {
    Input::FeedFingerUp(finger);
    RunFrames();
  }
  /// Taps within one frame, and gives what was heard.
  std::string Tap(Vec2 point) {
    Input::FeedFingerDown(9, point);
    Lift(9);
    return TakeHeard();
  }
  std::string TakeHeard() { return std::exchange(m_heard, {}); }

  SceneObject& m_root = AddCanvas(Scenes::Active(), "Canvas").Object();
  std::string m_heard;
};

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  return Distance(arg, Vec2(x, y)) < 0.01F;
}
