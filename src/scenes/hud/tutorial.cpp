#include "framework/game_consts.h"
#include "scenes/arena/arena_controls.h"
#include "scenes/hud/hud_parts.h"
#include "scenes/screens.h"
#include "scenes/theme/theme.h"
#include "ui/tutorial/ui_game_tutorial.h"

using namespace theme;

namespace {

/// A pointing hand whose fingertip is its position, at first the middle of `parent`.
SceneObject& AddHand(SceneObject& parent) {
  constexpr Vec2 kFingertip{76 / 192.F, 1 - 12 / 192.F};
  return Picture(parent, "Hand", "Icons/hand", {.pivot = kFingertip, .sizeDelta = Vec2(170)}).Object();
}

/// A speech bubble on `side` of `parent`, with its tail toward it.
void AddBubble(SceneObject& parent, Vec2 side, float shift, std::string title, std::string text, float delay) {
  constexpr Vec2 kSize{470, 170};
  const bool isAbove = side == Anchor::kTop;
  const Vec2 offset = isAbove ? Vec2(shift, kSize.y + 44) : Vec2(kSize.x + 44, shift);
  SceneObject& bubble = PopIn(Box(parent, "Bubble", "Kit/bubble", At(side, offset, kSize)).Object(), delay);
  const Place tail =
      isAbove ? At(Anchor::kBottom, {-shift, -28}, {48, 36}) : At(Anchor::kLeft, {-34, -shift}, {48, 36});
  Picture(bubble, "Tail", "Kit/bubble_tail", tail).Object().SetLocalRotation(isAbove ? 0 : -90);
  Label(bubble, "Title", std::move(title), Inked(kLarge).Colored(ShadesOf(Hue::Pink).lip), TopBand(22, 66, 24));
  Label(bubble, "Text", std::move(text), Inked(kSmall), BottomBand(28, 52, 24));
}

SceneObject& AddSteeringHint(SceneObject& root) {
  SceneObject& stick = Picture(root, "Steering", "Kit/joystick_base", arena::JoystickPlace()).Object();
  SceneObject& knob = Picture(stick, "Knob", "Kit/joystick_knob", Sized({130, 130})).Object();
  AddHand(knob);
  Animate(knob, [&knob](float seconds) {
    knob.Rect().SetAnchoredPosition(Direction(90 + 100 * std::sin(seconds * 2)) * 90.F);
  });
  AddBubble(stick, Anchor::kTop, 30, "STEER", "Press anywhere and drag", 0.1F);
  return stick;
}

SceneObject& AddSpeedHint(SceneObject& root) {
  SceneObject& hint = AddRect(root, "Dash", arena::SpeedButtonPlace());
  Shine(hint, Sized({460, 460}), ShadesOf(Hue::Blue).light);
  Picture(Picture(hint, "Button", "Kit/round_blue").Object(), "Icon", "Icons/speed", Centered({0, 5}, Vec2(149)));
  // Tilted in from the left, since upright it would reach below the screen's edge.
  SceneObject& hand = Pulse(AddHand(hint), 0.12F);
  hand.Rect().SetAnchoredPosition({-4, 24});
  hand.SetLocalRotation(-40);
  AddBubble(hint, Anchor::kTop, -85, "DASH", "Hold to go faster", 0.3F);
  return hint;
}

SceneObject& AddMinimapHint(SceneObject& root) {
  SceneObject& map = hud::AddMinimap(root);
  Pulse(Box(map, "Highlight", "Kit/frame", Fill(Insets::All(-6)), ShadesOf(Hue::Gold).light).Object(), 0.02F);
  AddBubble(map, Anchor::kRight, 0, "MAP", "See where you are", 0.5F);
  return Hidden(map);
}

}  // namespace

void BuildTutorial(GameUI& ui) {
  SceneObject& root = PanelRoot(ui.popups, "Tutorial");
  auto& tutorial = ui.AddPanel<UIGameTutorial>(root);
  tutorial.m_startMenu = ui.homePage;
  tutorial.m_gamePage = ui.gamePage;

  // Lighter than a dialog's, so that the snake stays the star.
  Dimmer(root).SetAlpha(0.45F);
  tutorial.m_fullScreenBtn = BareButton(root, "Continue", "", Fill());
  tutorial.m_fullScreenBtn->SetDips(false);

  tutorial.m_fingerLeft = AddSteeringHint(root);
  tutorial.m_fingerRight = AddSpeedHint(root);
  tutorial.m_minimap = AddMinimapHint(root);
  tutorial.m_finger = Hidden(AddHand(root));

  TitleRibbon(PopIn(AddRect(root, "Heading", At(Anchor::kTop, {0, -90}, {700, 10}))), "HOW TO PLAY", 700);
  // The plate is the tip's own, so that it comes and goes with the text. Darker than a plate on the arena, since the
  // screen is dimmed behind it.
  SceneObject& tip =
      Box(root, "Tip", "Kit/box", At(Anchor::kBottom, {0, 236}, {780, 196}), kInk.WithAlpha(0.85F)).Object();
  tutorial.m_tipText = tip.Add<Text>("Eat to grow big!\nMake rivals bump into you,\nbut never bump into them.",
                                     Outlined(kNormal + 4).Wrapped().style);
  Pulse(Label(root, "Prompt", "Tap or click to play", Golden(kTitle - 8), At(Anchor::kBottom, {0, 70}, {800, 100}))
            .Object());
  tutorial.m_skipBtn =
      TextButton(root, "Skip", "Skip", Hue::Blue, At(Anchor::kTopRight, {-kMargin, -kMargin}, {220, 120}));

  tutorial.m_tutorialArgs = {
      {GameConsts::TutorialNameMoveJoystick, "Take your snake for a spin!"},
      {GameConsts::TutorialNameMinimap, "Keep an eye on the map,\nand stay clear of the walls."},
      {GameConsts::TutorialNameStartGame, "You're ready.\nHere come your rivals!"},
  };
}
