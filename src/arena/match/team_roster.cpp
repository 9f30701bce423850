#include "arena/match/team_roster.h"

#include <algorithm>
#include <array>

#include "arena/snake/snake_base.h"
#include "data/snake_tables.h"

namespace {

/// Each team's own skin, in the order of `TeamRankType`.
constexpr std::array<int, 3> kOwnTeamSkins{GameConsts::GreenSnakeSkinID, GameConsts::RedSnakeSkinID, 4020404};

/// The first whole skin that no team wears in `worn`, or the starter skin when every whole one is worn.
int StandInSkin(const std::array<int, 3>& worn) {
  for (const SNAKE_DATA& skin : DICT_SNAKE::Para()) {
    if (std::ranges::find(worn, skin.ID) == worn.end() && IsWholeSkin(skin.ID)) return skin.ID;
  }
  return StarterSkin();
}

}  // namespace

int TeamSkin(TeamRankType team) {
  const auto place = static_cast<size_t>(team);
  if (place >= kOwnTeamSkins.size()) return 0;
  // The teams before this one stand in first, so that no two teams choose the same skin.
  std::array<int, 3> worn = kOwnTeamSkins;
  for (size_t each = 0; each <= place; ++each) {
    if (!IsWholeSkinOrTell(worn.at(each))) worn.at(each) = StandInSkin(worn);
  }
  return worn.at(place);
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
