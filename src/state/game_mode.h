#pragma once

/// The kinds of match, in the order of their LEVEL_TYPE rows.
enum class GameMode { Infinity, Time, Team, Speed, Ranking, Activity };

/// The sides of a team match.
enum class TeamRankType { Green, Red, Yellow };
