/*
 * Builds the player's on-screen controls and wires them to the snake: the joystick goes into the
 * player, and the player into the speed button. The cover is added to the same canvas after them
 * and returned, so that the caller can take it away later.
 */
#include "scenes/arena/arena_controls.h"

#include "arena/player/snake_player.h"
#include "arena/player/ui_speed_up.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/joystick.h"
#include "scenes/sorting_orders.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/pictures.h"

namespace arena {
namespace {

Joystick& AddJoystick(SceneObject& canvas) {
  SceneObject& area = AddRect(canvas, "Joystick");
  SceneObject& base = theme::Picture(area, "Base", "Kit/joystick_base", JoystickPlace()).Object();
  SceneObject& knob = theme::Picture(base, "Knob", "Kit/joystick_knob", Sized({130, 130})).Object();
  // The component sits on the area around the base, not on the pictures. The knob is a child of
  // the base, so it moves relative to it.
  auto& joystick = area.Add<Joystick>();
  joystick.SetParts(base, knob);
  return joystick;
}

void AddSpeedButton(SceneObject& canvas, SnakePlayer& player) {
  SceneObject& button =
      theme::RoundButton(canvas, "SpeedUp", "Icons/speed", theme::Hue::Blue, SpeedButtonPlace()).Object();
  auto& speedUp = button.Add<UISpeedUp>();
  speedUp.snake = player;
  speedUp.m_canvasGroup = button.Add<CanvasGroup>();
}

}  // namespace

SceneObject& AddControls(SceneObject& scene, SnakePlayer& player) {
  SceneObject& canvas = AddCanvas(scene, "Controls", SortingOrder::kSteering).Object();
  player.m_joystick = AddJoystick(canvas);
  AddSpeedButton(canvas, player);

  Image& cover = theme::Dimmer(canvas, "Cover");
  cover.SetColor(theme::kInk);
  return cover.Object();
}

}  // namespace arena
