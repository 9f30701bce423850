#pragma once

#include <cstdint>
#include <deque>
#include <set>
#include <string>

#include "engine/core/random.h"

class Driver;

/// Plays at random as a careless player would: taps, double taps, drags, keys, typing, pauses, clock jumps both ways,
/// relaunches and kills. After every action it checks what no player may ever meet: an error, a negative count, or a
/// screen with no way back to the hub. A fault throws `std::runtime_error` with the seed and the last actions, so that
/// it can be played again.
class Monkey {
 public:
  Monkey(Driver& driver, int64_t seed);

  void Play(int actions);

  int HomeComings() const { return m_homeComings; }
  /// How many different controls it has tapped, as a measure of how far it got.
  int ControlsTapped() const { return static_cast<int>(m_controlsTapped.size()); }

 private:
  void Act();
  void TapSomething();
  void DragSomewhere();
  void PressAKey();
  void JumpTheClock();
  /// Steps back towards the hub as a lost player would, and faults when it cannot get there.
  void GoHome();
  void Check();
  [[noreturn]] void Fail(const std::string& what) const;
  void Note(std::string action);

  Driver& m_driver;
  int64_t m_seed;
  RandomGenerator m_random;
  int m_actionsDone = 0;
  int m_homeComings = 0;
  std::deque<std::string> m_lastActions;
  std::set<std::string> m_controlsTapped;
};
