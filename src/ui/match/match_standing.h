#pragma once

#include <string>

/// What every report about a match carries: the name of its mode, and the player's place in it.
struct MatchStanding {
  std::string mode;
  std::string place;

  /// Of the running match, or the last one. Throws before the first.
  static MatchStanding Now();
  /// The place alone, from 1.
  static int Place();
};
