#include "ui/match/match_standing.h"

#include "arena/match/snake_manager.h"
#include "engine/core/number_text.h"
#include "state/inventory/track_names.h"
#include "state/league/obj_rank.h"
#include "state/obj_player.h"

MatchStanding MatchStanding::Now() {
  return {GameConsts2TrackConsts::GameModeID2Track[SnakeManager::Instance()->m_currentGameModeID],
          ToText(GameSaver::Record().rank->GetPlayerRanking())};
}
