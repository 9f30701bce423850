#pragma once

#include <optional>

struct LEVEL_TYPE_DATA;
struct ObjRankingChart;

/// What a ranked match did to the player's league score.
struct LeagueSettlement {
  struct Prize {
    int itemId;
    int count;
  };

  /// Among the survivors: 1 for a win.
  int place = 0;
  int placingPoints = 0;
  int killPoints = 0;
  /// Taken when the match began.
  int fee = 0;

  /// The RANK_TIER row that the player is in now, and the next; at the top they are the same.
  int tierId = 0;
  int nextTierId = 0;
  /// The way there. At the top it is complete.
  int score = 0;
  int goal = 0;

  /// For climbing into a tier for the first time. It has been paid.
  std::optional<Prize> prize;

  int Net() const { return placingPoints + killPoints - fee; }

  /// Books the points of a match that the player ended in `place`.
  static LeagueSettlement Settle(ObjRankingChart& league, const LEVEL_TYPE_DATA& mode, int place, int kills);
};
