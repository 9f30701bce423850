#include "arena/match/team_roster.h"

#include "arena/snake/snake_base.h"

int TeamSkin(TeamRankType team) {
  constexpr int kYellowSnakeSkinID = 4020404;
  switch (team) {
    case TeamRankType::Green: return GameConsts::GreenSnakeSkinID;
    case TeamRankType::Red: return GameConsts::RedSnakeSkinID;
    case TeamRankType::Yellow: return kYellowSnakeSkinID;
  }
  return 0;
}

void JoinTeam(SnakeBase& snake, TeamRankType team) {
  snake.SetTeamType(team);
  snake.SetSkinID(TeamSkin(team));
}

List<TeamRankType> DealTeams(TeamRankType playerTeam, int rivalCount, int snakeLimit) {
  List<TeamRankType> waiting{TeamRankType::Green, TeamRankType::Red, TeamRankType::Yellow};
  const int teamSize = snakeLimit / waiting.Count();
  waiting.Remove(playerTeam);

  List<TeamRankType> teams;
  TeamRankType filling = playerTeam;
  int members = 1;
  while (teams.Count() < rivalCount) {
    teams.push_back(filling);
    if (++members < teamSize || waiting.empty()) continue;
    filling = waiting.front();
    waiting.RemoveAt(0);
    members = 0;
  }
  return teams;
}
