#pragma once

#include <deque>
#include <optional>

#include "driver/pilot.h"
#include "engine/core/random.h"

class Joystick;

/// A fair, middling player. It sees what the screen shows, watches only the snakes ahead of it, is as slow as a person
/// to react to them, and has one finger, not quite steady, for the joystick. It starts no match and answers no dialog.
class Bot {
 public:
  /// Moves its finger for the coming frame.
  void Act();
  void Lift();

 private:
  void Grab(const Joystick& joystick);
  /// `outlook` with the snakes ahead as they were a reaction time ago, or before a glance away.
  Outlook Noticed(Outlook outlook);
  bool IsGlancingAway();

  /// Where its finger came down, as a `Screen` point.
  std::optional<Vec2> m_grip;
  int m_framesToThought = 0;
  int m_glanceThoughtsLeft = 0;
  /// Its own, so that it draws nothing from the game's.
  RandomGenerator m_random{1};
  std::deque<std::vector<Outlook::Hazard>> m_sightings;
};
