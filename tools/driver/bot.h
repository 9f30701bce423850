#pragma once

#include <deque>
#include <optional>

#include "driver/pilot.h"

class Joystick;

/// A fair player: it sees what the screen shows, is as slow as a person to react to other snakes, and has one finger,
/// for the joystick. It starts no match and answers no dialog.
class Bot {
 public:
  /// Moves its finger for the coming frame.
  void Act();
  void Lift();

 private:
  void Grab(const Joystick& joystick);
  /// `outlook` with the other snakes as they were a reaction time ago.
  Outlook Noticed(Outlook outlook);

  /// Where its finger came down, as a `Screen` point.
  std::optional<Vec2> m_grip;
  int m_framesToThought = 0;
  std::deque<std::vector<Outlook::Hazard>> m_sightings;
};
