/*
 * Checks what a match pays: coins for place and kills, the race pass, league points and tier
 * prizes, and the daily videos. The sums are worked out from one made-up mode row, while the tier
 * thresholds and prizes come from the game's own tables. The league tests set the score before
 * each settlement but share one record, so a prize taken earlier in a test stays taken.
 */
#include "data/mode_tables.h"
#include "data/rank_tables.h"
#include "framework/events/events.h"
#include "state/ads/obj_daily_watch_ad.h"
#include "state/inventory/obj_bag.h"
#include "state/league/obj_ranking_chart.h"
#include "state/obj_player.h"
#include "support/game_test.h"
#include "ui/result/league_settlement.h"
#include "ui/result/match_reward.h"

using testing::FieldsAre;

namespace {

using GameConsts::ActivityCoinItemID;
using GameConsts::Coin;

LEVEL_TYPE_DATA ModeRow(int id) {
  LEVEL_TYPE_DATA mode;
  mode.ID = id;
  mode.INITIAL_REWARD = {Coin, 50};
  // Extra pay opens at third place and at two kills. The first step counts as one, so place 3 adds
  // 20 and place 1 adds 60, while 2 kills add 10 and 4 add 30.
  mode.EXREA_REWARD_OPEN = {3, 2};
  mode.EXREA_LEVELRANK_REWARD = {Coin, 20};
  mode.EXREA_KILL_REWARD = {Coin, 10};
  // Five thresholds for four rewards, so the last threshold has no entry of its own.
  mode.RANK_ALIVE_TIER = {50, 20, 10, 3, 1};
  mode.RANK_ALIVE_REWAED = {5, 15, 30, 60};
  mode.RANK_KILL_REWARD = {0, 2};
  return mode;
}

TEST(MatchRewardTest, PlacesAndKillsCountFromTheirThresholds) {
  // Third place with one kill earns 50 + 20 = 70; first with two kills earns 50 + 3 * 20 + 10 =
  // 120.
  constexpr std::tuple<int, int, int> kCases[] = {{24, 0, 50}, {4, 1, 50},  {3, 1, 70},
                                                  {4, 2, 60},  {1, 2, 120}, {2, 4, 120}};
  for (const auto& [place, kills, earned] : kCases) {
    // The 2 at the end is the pass, which leaves the pay of endless play as it is.
    EXPECT_THAT(MatchReward::For(ModeRow(GameConsts::GameModeInfinityID), place, kills, 2),
                FieldsAre(Coin, earned, earned, 3 * earned, 4 * earned));
  }
}

TEST(MatchRewardTest, TheRacePassMultipliesInSinglePrecision) {
  const LEVEL_TYPE_DATA race = ModeRow(GameConsts::GameModeActivityID);
  EXPECT_THAT(MatchReward::For(race, 2, 4, 1.5F), FieldsAre(ActivityCoinItemID, 120, 180, 1500, 1500));
  // As a float, 1.3 is slightly below 1.3. In double precision the product with 1000 would stay
  // under 1300 and be cut to 1299; in single precision it rounds to 1300.
  EXPECT_EQ(MatchReward::For(race, 2, 4, 1.3F).videoPays, 1300);
}

class LeagueSettlementTest : public GameTest {
 protected:
  static constexpr int kSilver = 6010102;
  static constexpr int kGold = 6010103;

  void SetUp() override { Launch(); }

  static int Threshold(int tier) { return DICT_RANK_TIER::Para()[tier].TIER_SCORE[1]; }
  static LeagueSettlement SettleFrom(int score, int place, int kills) {
    ObjRankingChart& league = *GameSaver::Record().rankingChart;
    league.player->m_score = score;
    return LeagueSettlement::Settle(league, ModeRow(GameConsts::GameModeRankingID), place, kills);
  }
};

TEST_F(LeagueSettlementTest, PointsFollowThePlaceAndTheKills) {
  GameSaver::Record().rankingChart->m_playerCostScore = 30;
  // The last threshold has no points of its own, and takes those of the one before.
  constexpr std::pair<int, int> kCases[] = {{60, 0}, {50, 5}, {21, 5}, {15, 15}, {3, 60}, {1, 60}};
  for (const auto& [place, points] : kCases) {
    const LeagueSettlement settled = SettleFrom(7, place, 5);
    EXPECT_EQ(settled.placingPoints, points) << place;
    // Five kills at two points each make the 10. The cost of 30 comes off the net alone: place 60
    // gives a score of 17 and a net of -20.
    EXPECT_EQ(settled.score, 7 + points + 10);
    EXPECT_EQ(settled.Net(), points + 10 - 30);
  }
}

TEST_F(LeagueSettlementTest, OnlyTheTierClimbedIntoPaysAndOnlyOnce) {
  const double coins = PlayerBag().Count(Coin);
  // Starting in the tier already, so no climb and no prize.
  EXPECT_FALSE(SettleFrom(Threshold(kSilver), 1, 0).prize);

  // Place 60 brings no points, so the kills alone lift the score from 0 to gold, past silver. The
  // threshold has to be even, or halving it would fall a point short.
  const LeagueSettlement leap = SettleFrom(0, 60, Threshold(kGold) / 2);
  EXPECT_EQ(leap.tierId, kGold);
  EXPECT_EQ(leap.goal, Threshold(leap.nextTierId));
  EXPECT_TRUE(leap.prize);
  // Climbs into gold a second time, from one point below.
  EXPECT_FALSE(SettleFrom(Threshold(kGold) - 1, 1, 0).prize);
  EXPECT_EQ(PlayerBag().Count(Coin), coins + DICT_RANK_TIER::Para()[kGold].REWARD_ITEMS[1]);

  // Above the top tier there is no next one, so the goal is the score itself.
  const LeagueSettlement top = SettleFrom(99999, 60, 0);
  EXPECT_EQ(top.nextTierId, top.tierId);
  EXPECT_EQ(top.goal, 99999);
  EXPECT_EQ(top.score, 99999);
}

using DailyVideosTest = GameTest;

TEST_F(DailyVideosTest, TheLastVideoOfTheQuotaPays) {
  Launch();
  const ObjDailyWatchAD& quota = *GameSaver::Record().dailyWatchAD;
  const double coins = PlayerBag().Count(Coin);
  Raise(EEventType::Logic_Show_UIDailyWatchAD);
  WaitUntilShown("Popups/DailyVideos");
  for (int video = 0; video < quota.m_ADNeedCount; ++video) {
    // Checked before each video, so an early payment would show.
    EXPECT_EQ(PlayerBag().Count(Coin), coins);
    Tap("DailyVideos/Frame/Actions/Video");
    WatchVideo();
  }
  EXPECT_EQ(PlayerBag().Count(Coin), coins + quota.rewards[Coin]);
  EXPECT_FALSE(IsShown("Popups/DailyVideos"));
}

}  // namespace
