/*
 * Writes a match's results into the saved record. RecordMatch adds up coins and totals, while
 * LifeClock measures one life between Begin and End and keeps the longest.
 */
#include "arena/match/match_record.h"

#include "arena/player/snake_player.h"
#include "engine/core/number_text.h"
#include "state/inventory/obj_bag.h"
#include "state/obj_player.h"
#include "state/progress/obj_achievement.h"

void RecordMatch(const SnakePlayer& player) {
  for (const auto& [itemID, count] : player.m_getCoinSum) GameSaver::Record().bag->Item(itemID).Add(count);

  ObjAchievement& achievement = *GameSaver::Record().achievement;
  achievement.Add(AchievementType::Kill, player.m_killSnakeSum);
  achievement.Add(AchievementType::AteFood, player.m_ateFoodCount);
  achievement.Add(AchievementType::GetScore, player.m_foodScore);
  // Only a better score replaces the highest, while the counts above keep adding up.
  if (achievement.Count(AchievementType::HighestScore) < player.m_foodScore) {
    achievement.Set(AchievementType::HighestScore, player.m_foodScore);
  }
}

void LifeClock::Begin(bool isRanking) {
  m_enterTime = DateTime::Now();
  m_isRanking = isRanking;
}

void LifeClock::End() {
  if (!m_enterTime) return;
  // A clock that was set back must not take time away.
  const int seconds = std::max(TruncateToInt((DateTime::Now() - *m_enterTime).TotalSeconds()), 0);
  // An empty start time marks that no life runs, so a second End adds nothing.
  m_enterTime.reset();

  ObjAchievement& achievement = *GameSaver::Record().achievement;
  achievement.m_longestAliveTime = std::max(achievement.m_longestAliveTime, seconds);
  // Ranking matches alone feed the total time and a longest time of their own.
  if (!m_isRanking) return;
  achievement.Add(AchievementType::AliveTime, seconds);
  achievement.m_longestAliveTimeRank = std::max(achievement.m_longestAliveTimeRank, seconds);
}
