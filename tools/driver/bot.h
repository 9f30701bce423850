#pragma once

#include <optional>

#include "engine/core/geometry.h"

class Joystick;

/// A fair player: it sees what the screen shows, thinks ten times a second, and has one finger, for the joystick.
/// It starts no match and answers no dialog.
class Bot {
 public:
  /// Moves its finger for the coming frame.
  void Act();
  void Lift();

 private:
  void Grab(const Joystick& joystick);

  /// Where its finger came down, as a `Screen` point.
  std::optional<Vec2> m_grip;
  int m_framesToThought = 0;
};
