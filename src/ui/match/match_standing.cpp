/*
 * Gathers a match's mode name and place for reports. The name is looked up by the mode's id, while
 * the place takes its source from the mode itself, so the two fields must agree.
 */
#include "ui/match/match_standing.h"

#include "arena/match/snake_manager.h"
#include "engine/core/number_text.h"
#include "state/inventory/track_names.h"
#include "state/league/obj_rank.h"
#include "state/obj_player.h"

MatchStanding MatchStanding::Now() {
  const SnakeManager& match = *SnakeManager::Instance();
  return {GameConsts2TrackConsts::GameModeID2Track[match.m_currentGameModeID], ToText(Place())};
}

int MatchStanding::Place() {
  const SnakeManager& match = *SnakeManager::Instance();
  // The last snake standing is ranked by who outlived whom, not by score.
  return match.m_currentGameMode == GameMode::Ranking ? match.PlayerPlace()
                                                      : GameSaver::Record().rank->GetPlayerRanking();
}
