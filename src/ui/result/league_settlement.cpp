/*
 * Turns the place and kills of a ranked match into league points, books them on the player's entry
 * and returns the figures to draw. The tier is read before and after booking, and a rise may pay a
 * reward into the bag. A second call for the same match would book its points again.
 */
#include "ui/result/league_settlement.h"

#include "data/mode_tables.h"
#include "data/rank_tables.h"
#include "state/inventory/obj_bag.h"
#include "state/league/obj_ranking_chart.h"

namespace {

/// The thresholds fall, and the last one that the place reaches counts.
int PlacingPoints(const LEVEL_TYPE_DATA& mode, int place) {
  // With thresholds 10, 5, 1 a place of 4 passes two and earns the second reward. Thresholds
  // beyond the end of the reward list earn its last one.
  const List<int>& thresholds = mode.RANK_ALIVE_TIER;
  int passed = 0;
  while (passed < thresholds.Count() && thresholds[passed] >= place) ++passed;
  return passed == 0 ? 0 : mode.RANK_ALIVE_REWAED[std::min(passed, mode.RANK_ALIVE_REWAED.Count()) - 1];
}

std::optional<LeagueSettlement::Prize> PayOnce(ObjRankingChart& league, const RANK_TIER_DATA& tier) {
  if (league.m_gainedRankReward.Contains(tier.ID) || tier.REWARD_ITEMS.empty()) return std::nullopt;
  const LeagueSettlement::Prize prize{tier.REWARD_ITEMS[0], tier.REWARD_ITEMS[1]};
  // Noted in the league record, so that falling back and climbing again pays nothing.
  league.m_gainedRankReward.push_back(tier.ID);
  PlayerBag().Item(prize.itemId).Add(prize.count);
  return prize;
}

}  // namespace

LeagueSettlement LeagueSettlement::Settle(ObjRankingChart& league, const LEVEL_TYPE_DATA& mode, int place, int kills) {
  LeagueSettlement settled;
  settled.place = place;
  settled.placingPoints = PlacingPoints(mode, place);
  settled.killPoints = kills * mode.RANK_KILL_REWARD[1];
  // Only copied for display and for Net(); the score booked below leaves it out.
  settled.fee = league.m_playerCostScore;

  ObjRankingChartItme& player = *league.player;
  const int tierBefore = player.GetCurrentDan();
  player.AddScore(settled.placingPoints + settled.killPoints);

  const RANK_TIER_DATA& tier = DICT_RANK_TIER::Para()[player.GetCurrentDan()];
  const bool atTop = tier.NEXT_ID == 0;
  settled.tierId = tier.ID;
  settled.nextTierId = atTop ? GameConsts::ResultTierMasterID : tier.NEXT_ID;
  // At the top the goal is the player's own score, so the bar is full. Below it the score is
  // capped at the goal.
  settled.goal = atTop ? player.m_score : DICT_RANK_TIER::Para()[tier.NEXT_ID].TIER_SCORE[1];
  settled.score = std::min(player.m_score, settled.goal);
  // A jump over several tiers pays only for the one reached.
  if (tier.ID > tierBefore) settled.prize = PayOnce(league, tier);
  return settled;
}
