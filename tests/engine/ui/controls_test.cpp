/*
 * Works a toggle, slider, joystick and text field through fed fingers, text and keys, and reads
 * back their values, their rectangles and the notes their callbacks leave in `m_heard`. Fingers
 * have ids, so several can be down at once. Because taking the notes also clears them, each
 * expectation covers just what happened since the last one.
 */
#include "canvas_test.h"
#include "engine/draw/sprite.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_tweens.h"

using ControlsTest = CanvasTest;

TEST_F(ControlsTest, AToggleSwapsItsLooks) {
  auto& toggle = AddRect(m_root, "Toggle").Add<Toggle>(true);
  SceneObject& off = AddRect(toggle.Object(), "Off");
  // Either look may be null; here only the off state has an object to show.
  toggle.SetLooks(nullptr, &off);
  toggle.onValueChanged.Add(&toggle, [this](bool on) { m_heard += on ? "on" : "off"; });
  EXPECT_FALSE(off.IsActive());
  EXPECT_EQ(Tap({9, 9}), "off");
  EXPECT_TRUE(off.IsActive());
}

TEST_F(ControlsTest, ASliderFillsItsTrackAndKeepsItsRoundEnds) {
  auto& slider = AddRect(m_root, "Bar", Box({0, 0}, {420, 40})).Add<Slider>();
  SceneObject& fill = AddRect(slider.Object(), "Fill", Fill(Insets::All(10)));
  const Sprite pill("Atlas/Test", "pill", {64, 32}, 100, Insets::All(16), {});
  fill.Add<Image>(&pill);
  slider.SetFill(fill);
  slider.SetRange(0, 100);

  // Under the pill's own width of 20, the pill shrinks whole towards the start, down to nothing.
  const struct {
    float value;
    Vec2 min, max;
  } kFills[] = {
      {50, {10, 10}, {210, 30}},
      {0, {10, 10}, {10, 30}},
      {5, {10, 10}, {30, 30}},
      {2.5F, {10, 15}, {20, 25}},
      {0.1F, {10, 19.8F}, {10.4F, 20.2F}},
      {900, {10, 10}, {410, 30}},
      {NAN, {10, 10}, {10, 30}},
  };
  // The track is 400 wide, so 50 of 100 fills 200. At 2.5 the fill is 10 wide, half the pill, so
  // its height halves too, from 20 to 10 about the middle. Values past the range are clamped, and
  // NaN counts as the minimum.
  for (const auto& fills : kFills) {
    slider.SetValue(fills.value);
    EXPECT_THAT(fill.Rect().WorldBounds().min, IsAt(fills.min.x, fills.min.y)) << fills.value;
    EXPECT_THAT(fill.Rect().WorldBounds().max, IsAt(fills.max.x, fills.max.y)) << fills.value;
  }

  TweenValue(slider, 80, 0.5F);
  RunSeconds(1);
  EXPECT_EQ(slider.Value(), 80);

  EXPECT_FALSE(EventSystem::IsOverUi({105, 20}));
  slider.SetDraggable(true);
  Tap({105, 20});
  // A touch is measured across the whole bar, not the inset track: 105 / 420 is 25 of 100.
  EXPECT_NEAR(slider.Value(), 25, 0.01);
}

TEST_F(ControlsTest, OneFingerSteersWhileAnotherHoldsAButton) {
  auto& stick = AddRect(m_root, "Stick").Add<Joystick>();
  SceneObject& base = AddRect(stick.Object(), "Base", Box({100, 100}, {200, 200}));
  SceneObject& knob = AddRect(base, "Knob", Sized({80, 80}));
  stick.SetParts(base, knob);
  Button& speed = AddButton(m_root, "speed", Box({1600, 100}, {200, 200}));

  // The base jumps to where the finger lands. Finger 3 also comes down on the stick, but the first
  // finger holds it, so its moves and its lifting change nothing.
  Press({800, 500}, 1);
  Press({1700, 200}, 2);
  Press({300, 900}, 3);
  Move({300, 100}, 3);
  Lift(3);
  Move({815, 500}, 1);
  // Full tilt is half the base's width, 100, so 15 gives 0.15. The 400 upwards below is cut to
  // length 1, and the knob stops 100 above the base's centre.
  EXPECT_THAT(stick.Direction(), IsAt(0.15, 0));
  Move({800, 900}, 1);
  EXPECT_THAT(stick.Direction(), IsAt(0, 1));
  EXPECT_THAT(knob.Position(), IsAt(800, 600));
  EXPECT_TRUE(speed.IsPressed());

  stick.Object().SetActive(false);
  stick.Object().SetActive(true);
  // Finger 1 is still down, but hiding the stick let go of it, and the base is back in its home
  // place.
  Move({900, 900}, 1);
  EXPECT_THAT(stick.Direction(), IsAt(0, 0));
  EXPECT_THAT(knob.Position(), IsAt(200, 200));
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersAndKeepsItsKeysFromTheGame) {
  auto& field = AddRect(m_root, "Name", Box({0, 0}, {400, 120})).Add<InputField>();
  field.SetCharacterLimit(3);
  field.onValueChanged.Add(&field, [this](const std::string& text) { m_heard += text + " "; });
  field.onEndEdit.Add(&field, [this] { m_heard += "end "; });
  AddButton(m_root, "edit", Box({500, 0}, {120, 120})).onClick.Add(&field, &InputField::Focus);

  field.SetText("a");
  Input::FeedText("unheard");
  EXPECT_EQ(Tap({550, 50}), "a edit ");
  EXPECT_TRUE(Input::WantsText());

  // The line break is dropped and `x` would be a fourth character, so two changes are heard.
  // Backspace then removes the whole last character, not one of its bytes.
  Input::FeedText("\n龙王x");
  Input::FeedKey("Backspace", true);
  RunFrames();
  EXPECT_EQ(TakeHeard(), "a龙 a龙王 a龙 ");
  EXPECT_FALSE(Input::IsKeyDown(Key::Backspace));

  // Tapping the focused field keeps the focus; a tap elsewhere ends the edit.
  EXPECT_EQ(Tap({50, 50}), "");
  EXPECT_EQ(Tap({900, 900}), "end ");
  field.Focus();
  field.Object().SetActive(false);
  EXPECT_FALSE(Input::WantsText());
}
