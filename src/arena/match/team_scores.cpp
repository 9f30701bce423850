/*
 * Books a snake's gain or loss to its team's total in the record, and ends a team match once a
 * gain brings that total to the mode's limit. Gains and deaths share one helper, which returns no
 * total when there is none to keep, so the limit is checked only after a real change.
 */
#include "arena/match/team_scores.h"

#include "arena/match/snake_manager.h"
#include "arena/snake/snake_base.h"
#include "data/mode_tables.h"
#include "framework/events/events.h"
#include "framework/timer/timer.h"
#include "state/league/obj_rank.h"
#include "state/obj_player.h"

namespace {

/// The team's new score; none when no team score is being kept.
std::optional<int> ChangeTeamScore(const SnakeBase& snake, int change) {
  if (SnakeManager::Instance()->m_currentGameMode != GameMode::Team) return std::nullopt;
  ObjRank& rank = *GameSaver::Record().rank;
  int* teamScore = rank.teamScores.Find(snake.m_teamType);
  if (!teamScore) return std::nullopt;

  // Held at zero: a team with 30 points that loses a snake worth 50 drops to 0, not to -20.
  const int total = *teamScore = std::max(*teamScore + change, 0);
  if (!snake.m_isAI) rank.myTeamScore = std::max(rank.myTeamScore + change, 0);
  Raise(EEventType::Logic_UITeam_ScoreRefresh);
  return total;
}

}  // namespace

void AddToTeamScore(const SnakeBase& snake, int gain) {
  const std::optional<int> total = ChangeTeamScore(snake, gain);
  if (!total || *total < DICT_LEVEL_TYPE::Para()[GameConsts::GameModeTeamID].LEVEL_MAX_SCORE) return;
  SnakeManager::Instance()->ShowResult();
  TL::Timer::Kill("UITeamCountDown");
}

void TakeFromTeamScore(const SnakeBase& snake) { ChangeTeamScore(snake, -snake.m_foodScore); }
