#pragma once

#include "engine/core/list.h"
#include "state/game_mode.h"

class SnakeBase;

/// The team's own skin, or when that is not whole, having told of the row that it lacks, the first whole skin that
/// no other team wears, so that the teams are still told apart. 0 for a value that is no team.
int TeamSkin(TeamRankType team);
/// Puts `snake` in a team and in that team's skin, from its next `Init`.
void JoinTeam(SnakeBase& snake, TeamRankType team);

/// The teams of `rivalCount` rivals in a match of `snakeLimit` snakes. The player's team fills first, then the others
/// in order, each to a third of the limit; whoever is left over joins the last.
List<TeamRankType> DealTeams(TeamRankType playerTeam, int rivalCount, int snakeLimit);
