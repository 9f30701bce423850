/*
 * Checks two score tables: Ranking(), the one of a match, and League(), which lasts over days and
 * restarts. The fixture puts in small tables and launches, so a test begins with both already
 * filled. Ranges with equal ends make the rivals' scores fixed, and the player is the entry with
 * id -1. Scores change first and SortRank then puts the entries in order, which IdsOf reads from
 * the best place down.
 */
#include <set>

#include "state/state_test.h"

namespace {

constexpr int kBronze = static_cast<int>(DanType::Bronze);
constexpr int kSilver = static_cast<int>(DanType::Silver);

// Score and rise time have equal ends and leave nothing to chance. RISE stays a true range, so
// tests of growth can check only bounds and divisibility.
RANK_DATA Rival(int id, int score) {
  return {.ID = id,
          .RANK_SCORE = {score, score},
          .RISE_TIME = {2, 2},
          .RISE = {0, 2000},
          .KILL_COUNT = {0, 9},
          .LEVEL = {1, 9}};
}

class LeagueTest : public StateTest {
 protected:
  LeagueTest() {
    UseRows<RANK_NAME_DATA>(
        {{.ID = 1, .ENGLISH_NAME = "Ann"}, {.ID = 2, .ENGLISH_NAME = "Bo"}, {.ID = 3, .ENGLISH_NAME = "Cy"}});
    // Rival 1 rises by 100 at intervals of 1, while rivals 2 and 3 have intervals of 9 and equal
    // scores, which makes them the tie whose order is checked.
    UseRows<LEVEL_RANK_DATA>({{.ID = 1, .SCORE = {10, 10}, .RISE_TIME = {1, 1}, .RISE = {100, 100}},
                              {.ID = 2, .SCORE = {20, 20}, .RISE_TIME = {9, 9}, .RISE = {1, 1}},
                              {.ID = 3, .SCORE = {20, 20}, .RISE_TIME = {9, 9}, .RISE = {1, 1}}});
    UseRows<LEVEL_ACTIVITYRANK_DATA>({{LEVEL_RANK_DATA{.ID = 7, .SCORE = {5, 5}}}});
    UseRows<RANK_DATA>({Rival(1, 20), Rival(2, 20), Rival(3, 19)});
    // Silver starts at a score of 20 and has a price of 30, more than a player who has just
    // reached it owns. Bronze sets no price.
    UseRows<RANK_TIER_DATA>({{.ID = kBronze}, {.ID = kSilver, .TIER_SCORE = {0, 20}, .LEVEL_PRICE = {0, 30}}});
    // This must follow the rows above, since the rankings are filled from them.
    Launch();
  }
  static ObjRank& Ranking() { return *Record().rank; }
  static ObjRankingChart& League() { return *Record().rankingChart; }

  template <class Entry>
  static List<int> IdsOf(const Entries<Entry>& entries) {
    List<int> ids;
    for (const auto& entry : entries) ids.push_back(entry->m_id);
    return ids;
  }
};

TEST_F(LeagueTest, RivalsOfAMatchRiseByThemselvesAndEqualsKeepTheirOrder) {
  std::set<std::string> names;
  for (const auto& entry : Ranking().items) names.insert(entry->m_name);
  // Four different names for four entries show that no name was given twice.
  EXPECT_THAT(names, ElementsAre("Ann", "Bo", "Cy", "Player"));
  EXPECT_THAT(IdsOf(Ranking().items), ElementsAre(2, 3, 1, -1));

  Ranking().player->m_score = 50;
  // Everyone rises at once; a timer at exactly 0 has not run out.
  Ranking().ScoreIncrease(0.25F);
  // The first call took rival 1 from 10 to 110 and set its timer to 1. This one brings the timer
  // to exactly 0, so the score stays at 110 and does not reach 210.
  Ranking().ScoreIncrease(1);
  Ranking().SortRank();

  EXPECT_THAT(IdsOf(Ranking().items), ElementsAre(1, -1, 2, 3));
  EXPECT_EQ(Ranking().GetItem(1)->m_score, 110);
  // Places count from 1 here, while GetTeamRank counts from 0.
  EXPECT_EQ(Ranking().GetPlayerRanking(), 2);
}

TEST_F(LeagueTest, ARaceHasItsOwnRivalsAndOldEntriesLoseTheirPlace) {
  const auto oldPlayer = Ranking().player;
  Ranking().ResetRankData(GameMode::Activity);
  EXPECT_THAT(IdsOf(Ranking().items), ElementsAre(7, -1));
  // The new list also holds a player with id -1, so the lookup goes by the entry itself and not by
  // its id. A result of -1 means that it is not in the list.
  EXPECT_EQ(Ranking().GetRanking(oldPlayer), -1);
}

TEST_F(LeagueTest, TiedTeamsShareTheBetterPlace) {
  Ranking().teamScores = {{TeamRankType::Green, 10}, {TeamRankType::Red, 10}, {TeamRankType::Yellow, 5}};
  EXPECT_EQ(Ranking().GetTeamRank(TeamRankType::Red), 0);
  // Two teams are ahead of Yellow, so its place is 2 and the shared place 0 leaves 1 empty.
  EXPECT_EQ(Ranking().GetTeamRank(TeamRankType::Yellow), 2);
}

TEST_F(LeagueTest, TheTierFollowsTheScoreAndTheFeeTakesWhatThereIs) {
  League().player->AddScore(20);
  League().SortRank();
  Restart();
  EXPECT_THAT(IdsOf(League().items), ElementsAre(2, 1, -1, 3));
  // Only scores of 20 and more belong to the player's tier, which leaves out rival 3 with 19.
  EXPECT_THAT(IdsOf(League().currentDanItems), ElementsAre(2, 1, -1));

  League().CostPlayerRankScore();
  EXPECT_EQ(League().GetItem(-1)->m_score, 0);
  // The price of 30 is kept in full although only 20 could be taken. The score stops at 0, which
  // puts the player back in Bronze, and the next call costs 0.
  EXPECT_EQ(League().m_playerCostScore, 30);
  EXPECT_EQ(League().player->GetCurrentDan(), kBronze);
  League().CostPlayerRankScore();
  EXPECT_EQ(League().m_playerCostScore, 0);
}

TEST_F(LeagueTest, RivalsGrowOnceADayUntilTheSeasonEnds) {
  const auto growth = [this](double secondsLater) {
    m_clock.Move(secondsLater);
    const int before = League().GetItem(1)->m_score;
    League().ScoreIncrease();
    return League().GetItem(1)->m_score - before;
  };
  League().player->AddScore(25);
  // With the clock set back nothing grows, and the remaining days go up from 14 to 15.
  EXPECT_EQ(growth(-kDay), 0);
  EXPECT_EQ(League().GetRemainderNum(), 15);
  // This ends 13 hours after the start, at 23:00 on the same day, so no new day has come.
  EXPECT_EQ(growth(kDay + 13 * kHour), 0);

  // One draw serves for all the days away.
  const int grown = growth(13 * kDay + 2 * kHour);
  EXPECT_GT(grown, 0);
  EXPECT_LT(grown, 14 * 1000);
  // From 23:00 the last move passes 14 midnights. One daily amount is multiplied by 14, whereas a
  // separate draw for each day would rarely give a multiple of 14.
  EXPECT_EQ(grown % 14, 0);
  EXPECT_EQ(growth(kHour), 0);
  ASSERT_EQ(League().GetRemainderNum(), 0);

  League().ResetRankData();
  EXPECT_EQ(League().GetRemainderNum(), 14);
  // The rivals are back at the 20, 20 and 19 of their rows, while the player keeps 25 and so
  // leads.
  EXPECT_THAT(IdsOf(League().items), ElementsAre(-1, 2, 1, 3));
  EXPECT_EQ(League().player->m_score, 25);
}

}  // namespace
