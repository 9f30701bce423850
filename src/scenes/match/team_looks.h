#pragma once

#include <array>

#include "scenes/theme/palette.h"
#include "state/game_mode.h"

/// How the screens tell the three teams apart.
struct TeamLook {
  TeamRankType team;
  const char* name;
  const char* emblem;
  theme::Hue hue;
};

/// In the order of `TeamRankType`.
constexpr std::array<TeamLook, 3> kTeamLooks{{
    {TeamRankType::Green, "Green", "Icons/team_green", theme::Hue::Green},
    {TeamRankType::Red, "Red", "Icons/team_red", theme::Hue::Pink},
    {TeamRankType::Yellow, "Yellow", "Icons/team_yellow", theme::Hue::Gold},
}};

constexpr theme::Shades ShadesOf(TeamRankType team) {
  return theme::ShadesOf(kTeamLooks.at(static_cast<size_t>(team)).hue);
}
