#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "state/obj_base.h"

/// A member of the league: the player or a made-up rival.
struct ObjRankingChartItme : ObjBase {
  static constexpr int kPlayerId = -1;

  ObjRankingChartItme() = default;
  ObjRankingChartItme(int id, int score, std::string name, int highestKill, int level, int snakeId);

  bool IsPlayer() const { return m_id == kPlayerId; }
  /// The RANK_TIER row that the score reaches.
  int GetCurrentDan() const;
  /// The score stops at 0.
  void AddScore(int addNum);
  /// A rival's growth over `dayNum` days.
  void ScoreIncrease(float dayNum);

  int m_id = 0;  // a rival's RANK row
  int m_score = 0;
  std::string m_name;
  int m_highestKill = 0;
  int m_level = 0;
  int m_snakeId = 0;

  void Fields(auto& field) {
    field("m_id", m_id);
    field("m_score", m_score);
    field("m_name", m_name);
    field("m_highestKill", m_highestKill);
    field("m_level", m_level);
    field("m_snakeId", m_snakeId);
  }
};

/// The league that ranked matches feed, in seasons of 14 days. It has no timer: the league screen moves it on.
struct ObjRankingChart : ObjBase {
  using Entry = std::shared_ptr<ObjRankingChartItme>;

  ObjRankingChart();

  /// Unreached: the game never runs this.
  static bool IsUnlock();
  /// Starts a season with new rivals. The player keeps the score.
  void ResetRankData();
  /// The days left in the season.
  int GetRemainderNum() const;
  /// Lets the rivals grow for the days that have passed.
  void ScoreIncrease();
  /// Highest score first, and the player last among equals. Refills `currentDanItems`.
  void SortRank();

  Entry GetItem(int id) const { return FindEntry(items, &ObjRankingChartItme::m_id, id); }
  /// The place from 0 within the player's tier, or within the whole league; -1 for an entry that is not there.
  int GetRanking(const Entry& entry) const { return currentDanItems.IndexOf(entry); }
  int GetAllRanking(const Entry& entry) const { return items.IndexOf(entry); }

  /// The league points that a ranked match costs in the player's tier.
  int PlayerRankScoreNeedCost() const;
  /// Takes that fee, or what there is.
  void CostPlayerRankScore();

  Entries<ObjRankingChartItme> items;
  Entries<ObjRankingChartItme> currentDanItems;  // those in the player's tier
  Entry player;                                  // one of both
  DateTime lateScoreIncreaseTime;
  DateTime SegmentUpdateTime;    // the season's start
  int m_playerCostScore = 0;     // the last fee, in full even when less was taken
  List<int> m_gainedRankReward;  // tiers whose reward has been granted

  void Fields(auto& field) {
    field("items", items);
    field("currentDanItems", currentDanItems);
    field("player", player);
    field("lateScoreIncreaseTime", lateScoreIncreaseTime);
    field("SegmentUpdateTime", SegmentUpdateTime);
    field("m_playerCostScore", m_playerCostScore);
    field("m_gainedRankReward", m_gainedRankReward);
  }
};
