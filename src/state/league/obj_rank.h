#pragma once

#include <optional>
#include <string>

#include "engine/core/ordered_map.h"
#include "state/game_mode.h"
#include "state/obj_base.h"

/// A line of the live ranking: the player, or a made-up rival whose score rises by itself.
struct ObjRankItme : ObjBase {
  static constexpr int kPlayerId = -1;

  ObjRankItme() = default;
  ObjRankItme(int id, int score, std::string name, std::optional<List<int>> raise = {},
              std::optional<List<float>> raiseTime = {});

  bool IsPlayer() const { return m_id == kPlayerId; }
  /// Lets `seconds` pass for a rival, who rises at most once.
  void ScoreIncrease(float seconds);
  void AddAIScore();

  int m_id = 0;
  int m_score = 0;
  std::string m_name;
  std::optional<List<float>> m_raiseTime;  // [min, max] seconds between rises
  std::optional<List<int>> m_raise;        // [min, max) points a rise

  void Fields(auto& field) {
    field("m_id", m_id);
    field("m_score", m_score);
    field("m_name", m_name);
    field("m_raiseTime", m_raiseTime);
    field("m_raise", m_raise);
  }

 private:
  float m_timer = 0;
};

/// A line of a team match's result.
struct ObjTeamRankItem : ObjBase {
  ObjTeamRankItem(std::string name, int score, int kill, TeamRankType teamType, bool isPlayer)
      : m_name(std::move(name)), m_score(score), m_kill(kill), m_teamType(teamType), m_isPlayer(isPlayer) {}

  std::string m_name;
  int m_score;
  int m_kill;
  TeamRankType m_teamType;
  bool m_isPlayer;
};

/// The live ranking of a match, and the scores of the teams.
struct ObjRank : ObjBase {
  void Init();

  /// Draws new rivals for a match. Every entry is replaced, the player's too.
  void ResetRankData(GameMode rankType);
  void ResetPlayerRankScore() { player->m_score = 0; }
  void ScoreIncrease(float seconds);
  /// Highest score first; equals keep their order.
  void SortRank();

  /// Unreached: the game never runs this.
  std::shared_ptr<ObjRankItme> GetItem(int id) const { return FindEntry(items, &ObjRankItme::m_id, id); }
  /// The place from 0; -1 for an entry of an earlier match.
  int GetRanking(const std::shared_ptr<ObjRankItme>& entry) const { return items.IndexOf(entry); }
  /// The player's place from 1, as of the last sort.
  int GetPlayerRanking() const { return GetRanking(player) + 1; }

  /// Both raise `Logic_UITeam_ScoreRefresh`.
  void ResetTeamRankData();
  /// Unreached: the game never runs this.
  void AddMyTeamScore(int num);
  /// How many teams have a higher score.
  int GetTeamRank(TeamRankType team) const;

  Entries<ObjRankItme> items;
  std::shared_ptr<ObjRankItme> player;        // one of `items`
  TeamRankType myType = TeamRankType::Green;  // a draw of its own, not the side that the player's snake is on
  int myTeamScore = 0;                        // the player's share of the team's score

  // Not saved.
  OrderedMap<TeamRankType, int> teamScores;
  Entries<ObjTeamRankItem> m_teamRankItemList;

  void Fields(auto& field) {
    field("items", items);
    field("player", player);
    field("myType", myType);
    field("myTeamScore", myTeamScore);
  }

 private:
  void ZeroTeamScores();
};
