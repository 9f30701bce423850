#pragma once

#include <optional>

#include "engine/core/date_time.h"

class SnakePlayer;

/// Pays the coins of the player's match into the bag, and its kills, food and score into the achievements.
void RecordMatch(const SnakePlayer& player);

/// Times the player's lives for the survival achievements. Each life is counted once.
class LifeClock {
 public:
  void Begin(bool isRanking);
  /// Does nothing when no life is running.
  void End();

 private:
  std::optional<DateTime> m_enterTime;
  bool m_isRanking = false;
};
