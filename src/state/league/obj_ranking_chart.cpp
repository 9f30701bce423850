/*
 * Keeps a league of made-up rivals around one lasting player entry. ResetRankData replaces the
 * rivals and restarts both clocks, ScoreIncrease adds growth for the midnights passed since the
 * last one, and SortRank rebuilds the order and the list of the player's tier. Score changes do
 * not sort by themselves, so SortRank must follow them before places are read.
 */
#include "state/league/obj_ranking_chart.h"

#include "data/rank_tables.h"
#include "data/snake_tables.h"
#include "engine/core/number_text.h"
#include "framework/game_consts.h"
#include "state/calendar.h"
#include "state/fresh_draw.h"
#include "state/league/rival_names.h"
#include "state/progress/obj_system_unlock.h"

namespace {

constexpr int kPlayerSkin = 4020501;

/// The amount of an [item, amount] column; 0 when the row leaves it out.
int AmountOf(const List<int>& column) { return column.HasIndex(1) ? column[1] : 0; }

ObjRankingChart::Entry DrawRival(const RANK_DATA& row, RivalNames& names) {
  const int score = FreshDraw(row.RANK_SCORE[0], row.RANK_SCORE[1]);
  const std::string& name = names.Draw();
  const int highestKill = FreshDraw(row.KILL_COUNT[0], row.KILL_COUNT[1]);
  // The draw leaves out its upper end, so the 1 lets a rival have the highest level of the row.
  const int level = FreshDraw(row.LEVEL[0], row.LEVEL[1] + 1);
  const int skin = FreshPick(DICT_SNAKE::Para().Keys());
  return std::make_shared<ObjRankingChartItme>(row.ID, score, name, highestKill, level, skin);
}

}  // namespace

ObjRankingChartItme::ObjRankingChartItme(int id, int score, std::string name, int highestKill, int level, int snakeId)
    : m_id(id),
      m_score(score),
      m_name(std::move(name)),
      m_highestKill(highestKill),
      m_level(level),
      m_snakeId(snakeId) {}

// The rows must rise by TIER_SCORE, since the walk stops at the first one not reached. With tiers
// at 0, 100 and 300, a score of 150 gives the second. A score below the first row stays Bronze.
int ObjRankingChartItme::GetCurrentDan() const {
  int dan = static_cast<int>(DanType::Bronze);
  for (const auto& tier : DICT_RANK_TIER::Para()) {
    if (m_score < AmountOf(tier.TIER_SCORE)) break;
    dan = tier.ID;
  }
  return dan;
}

void ObjRankingChartItme::AddScore(int addNum) {
  // The sum is made in double, where two ints cannot overflow.
  m_score = std::max(0, TruncateToInt(static_cast<double>(m_score) + addNum));
}

void ObjRankingChartItme::ScoreIncrease(float dayNum) {
  // A rival whose row has left the table sits the season out.
  const RANK_DATA* row = IsPlayer() ? nullptr : DICT_RANK::Para().Find(m_id);
  if (!row) return;
  // One draw stands for the whole absence. If RISE[1] is 100 and 7 days are drawn, the daily cap
  // is 14; a draw of 10 over 3 days then adds 30.
  const int days = FreshDraw(row->RISE_TIME[0], row->RISE_TIME[1] + 1);
  const int dailyCap = TruncateToInt(static_cast<float>(row->RISE[1]) / static_cast<float>(days));
  AddScore(TruncateToInt(static_cast<float>(FreshDraw(0, dailyCap)) * dayNum));
}

ObjRankingChart::ObjRankingChart()
    : player(std::make_shared<ObjRankingChartItme>(ObjRankingChartItme::kPlayerId, 0, GameConsts::NameDefault, 0, 0,
                                                   kPlayerSkin)) {
  // Needs `player` to exist already, because it is put into the new list.
  ResetRankData();
}

bool ObjRankingChart::IsUnlock() { return IsFeatureUnlocked(GameConsts::SystemUnlockRanking); }

void ObjRankingChart::ResetRankData() {
  RivalNames names;
  Entries<ObjRankingChartItme> field;
  for (const auto& row : DICT_RANK::Para()) field.push_back(DrawRival(row, names));
  field.push_back(player);

  // The list is swapped in only when complete, so running out of names while drawing leaves the
  // old league in place.
  items = std::move(field);
  SegmentUpdateTime = DateTime::Now();
  lateScoreIncreaseTime = SegmentUpdateTime;
  SortRank();
}

int ObjRankingChart::GetRemainderNum() const {
  // Three midnights into a season of 14 days leave 11. An overdue season gives 0 or less.
  return GameConsts::SegmentUpdateCycle - MidnightsSince(SegmentUpdateTime);
}

void ObjRankingChart::ScoreIncrease() {
  const int days = MidnightsSince(lateScoreIncreaseTime);
  // A second call on the same day ends here, as does one after the clock was set back, and the
  // stamp stays as it was.
  if (days <= 0) return;
  lateScoreIncreaseTime = DateTime::Now();
  for (const Entry& entry : items) entry->ScoreIncrease(static_cast<float>(days));
}

void ObjRankingChart::SortRank() {
  // The id breaks ties, so the order is fixed even though this sort is not stable. The player's -1
  // comes after the rivals' higher ids.
  std::ranges::sort(items, std::greater(), [](const Entry& entry) { return std::pair(entry->m_score, entry->m_id); });
  const int dan = player->GetCurrentDan();
  currentDanItems.clear();
  // Copying from the sorted list keeps the tier in ranking order.
  std::ranges::copy_if(items, std::back_inserter(currentDanItems),
                       [dan](const Entry& entry) { return entry->GetCurrentDan() == dan; });
}

int ObjRankingChart::PlayerRankScoreNeedCost() const {
  return AmountOf(DICT_RANK_TIER::Para()[player->GetCurrentDan()].LEVEL_PRICE);
}

void ObjRankingChart::CostPlayerRankScore() {
  // The fee is read before the score drops, because the lower score may belong to a cheaper tier.
  m_playerCostScore = PlayerRankScoreNeedCost();
  player->AddScore(-m_playerCostScore);
}
