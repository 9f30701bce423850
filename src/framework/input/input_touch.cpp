/*
 * Follows one press per update, from OnDown through OnClicking to OnUp, and keeps the stick's
 * centre and direction for listeners to read.
 */
#include "framework/input/input_touch.h"

#include "engine/input/input.h"
#include "engine/ui/event_system.h"

void InputTouch::ResetInput() {
  Center = Direction = Vec2(0);
  Clicking = false;
}

bool InputTouch::IsTouchUI() {
  const std::span<const Finger> fingers = Input::Fingers();
  if (!fingers.empty() && fingers.front().wentDown) return EventSystem::IsOverUi(fingers.front().position);
  return EventSystem::IsPointerOverUi();
}

void InputTouch::Update() {
  if (Input::PointerWentDown()) {
    // Clicking stays false, so the rest of this press is ignored even if it leaves the interface.
    if (IsTouchUI()) return;
    Clicking = true;
    Center = TouchPoint = Input::PointerPosition();
    OnDown.Emit();
  }
  if (Input::IsPointerDown() && Clicking) Drag();
  if (Input::PointerWentUp() && Clicking) {
    // Emitted before the reset, so listeners can still read the last direction.
    OnUp.Emit();
    ResetInput();
  }
}

void InputTouch::Drag() {
  TouchPoint = Input::PointerPosition();
  Direction = TouchPoint - Center;
  if (SquaredLength(Direction) < deadZone * deadZone) {
    Direction = Vec2(0);
  } else if (SquaredLength(Direction) > radius * radius) {
    // With radius 30 and a drag of (60, 80) from the centre, Direction becomes (18, 24), and an
    // unfixed centre moves by (42, 56).
    Direction = Normalized(Direction) * radius;
    if (!isFixed) Center = TouchPoint - Direction;
  }
  OnClicking.Emit();
  LastPoint = TouchPoint;
}
