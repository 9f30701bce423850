#pragma once

#include "state/game_mode.h"

struct LEVEL_TYPE_DATA;

/// The item that a mode pays in: race coins in the Zoo Race, and coins in all others.
int CurrencyOf(GameMode mode);

/// What a match pays, and what the result's video would add.
struct MatchReward {
  int itemId = 0;
  /// For the match, the place and the kills.
  int earned = 0;
  /// The same after the race pass's multiplier.
  int paid = 0;
  /// What the video adds, and the figure on its button, which outside the race includes what was paid already.
  int videoPays = 0;
  int videoShows = 0;

  /// `place` counts from 1. `passMultiplier` counts only in the race.
  static MatchReward For(const LEVEL_TYPE_DATA& mode, int place, int kills, float passMultiplier);
};
