/*
 * Feeds synthetic finger input to a joystick built on a test canvas and checks where its two parts
 * end up. A press at a fixed point is followed by a drag, with frames run after both so that the
 * stick handles them as separate steps. The results are read from the stick's rectangles and from
 * the shared InputTouch instance.
 */
#include "framework/input/joy_stick.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/input/input_touch.h"
#include "support/engine_test.h"

namespace {

constexpr Vec2 kPress{500, 400};

class JoyStickTest : public EngineTest {
 protected:
  JoyStick& AddStick(JoyStick::JoyType type) {
    const auto build = [type](SceneObject& object) {
      auto& stick = object.Add<JoyStick>();
      object.Rect().Set(Fill());
      stick.background = AddRect(object, "Base", Sized({200, 200}));
      stick.handle = AddRect(object, "Knob", Sized({80, 80}));
      stick.type = type;
    };
    return m_canvas.AddChild("Stick", build).Get<JoyStick>();
  }

  void PressAndDrag(Vec2 drag) {
    Input::FeedFingerDown(0, kPress);
    RunFrames();
    Input::FeedFingerMove(0, kPress + drag);
    RunFrames();
  }

  SceneObject& m_canvas = AddCanvas(Scenes::Active(), "Canvas").Object();
};

// The base is 200 wide, so its reach is 100. A drag of 150 exceeds that by 50: the base moves by
// 50, the knob stays under the finger, and Direction stops at 100.
TEST_F(JoyStickTest, AFollowingStickTrailsTheFingerAndShowsOnlyWhilePressed) {
  const JoyStick& stick = AddStick(JoyStick::JoyType::Follow);
  PressAndDrag({150, 0});
  EXPECT_TRUE(stick.Object().IsActive());
  EXPECT_EQ(InputTouch::Instance()->Direction, Vec2(100, 0));
  EXPECT_EQ(stick.background->Position(), kPress + Vec2(50, 0));
  EXPECT_EQ(stick.handle->Position(), kPress + Vec2(150, 0));

  Input::FeedFingerUp(0);
  RunFrames();
  EXPECT_FALSE(stick.Object().IsActive());
  EXPECT_EQ(InputTouch::Instance()->Direction, Vec2(0));
}

TEST_F(JoyStickTest, AFixedStickStaysWhereItWasPressed) {
  const JoyStick& stick = AddStick(JoyStick::JoyType::Fixed);
  PressAndDrag({150, 0});
  EXPECT_EQ(stick.background->Position(), kPress);
  EXPECT_EQ(stick.handle->Position(), kPress + Vec2(100, 0));

  // Half a unit from the press point is too little to count, so Direction falls back to zero
  // although the finger is still down.
  Input::FeedFingerMove(0, kPress + Vec2(0.5F, 0));
  RunFrames();
  EXPECT_EQ(InputTouch::Instance()->Direction, Vec2(0));
}

TEST_F(JoyStickTest, APressOnAButtonIsNotADrag) {
  AddStick(JoyStick::JoyType::Follow);
  SceneObject& button = AddRect(m_canvas, "Button");
  button.Add<Image>();
  button.Add<Button>();
  PressAndDrag({150, 0});
  EXPECT_FALSE(InputTouch::Instance()->Clicking);
}

}  // namespace
