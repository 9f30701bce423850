/*
 * Plays the league through its screens: the ranking chart and where closing it leads, the rows of
 * both tabs, promotion after a match, and the turn of a season. The fixture builds on the match
 * end tests, since promotion needs a finished match. The tests compare what the screens show with
 * the league record and the tier table, both read afresh through the helpers. Time passes by
 * moving the game's clock and then waiting briefly, so that the running game can take the change
 * in.
 */
#include "data/rank_tables.h"
#include "engine/core/number_text.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "framework/assets/assets_helper.h"
#include "framework/events/events.h"
#include "journeys/match_end_test.h"
#include "state/league/obj_ranking_chart.h"

namespace {

// In seconds, the unit MoveClock takes.
constexpr double kDay = 86400;

class LeagueTest : public MatchEndTest {
 protected:
  static ObjRankingChart& League() { return *Record().rankingChart; }
  static const RANK_TIER_DATA& Tier(DanType dan) { return DICT_RANK_TIER::Para()[static_cast<int>(dan)]; }
  static float BarValue() { return ActiveObjectAt("Standing/Progress").Get<Slider>().Value(); }

  // Hands the score over as Launch's preparation, so the screens opened afterwards are built from
  // it.
  void LaunchWithScore(int score) {
    Launch(kEveryModeOpen, [score] { League().player->m_score = score; });
  }
};

TEST_F(LeagueTest, ClosingLeadsBackToWhereItWasOpened) {
  Launch(kEveryModeOpen);
  Tap("Home/Play");
  Tap("Ranking/Details");
  EXPECT_TRUE(IsShown("RankingChart") && !IsShown("Pages/Modes"));
  Tap("RankingChart/Close");
  Tap("Modes/Close");

  // The chart was first reached from the modes page and is now opened from the home screen, so
  // closing it must not bring that page up.
  Tap("LeagueEntry/League");
  Tap("Standing/Tiers");
  for (const RANK_TIER_DATA& tier : DICT_RANK_TIER::Para()) {
    EXPECT_EQ(TextAt(tier.NAME + "/Score/Count"), ToText(tier.TIER_SCORE[1]));
    if (tier.REWARD_ITEMS.empty()) {
      EXPECT_FALSE(IsShown(tier.NAME + "/Coins") || IsShown(tier.NAME + "/CoinsCaption"));
    } else {
      EXPECT_EQ(TextAt(tier.NAME + "/Coins/Count"), ToText(tier.REWARD_ITEMS[1]));
    }
  }
  Tap("RankingInformation/Frame/Close");
  Tap("RankingChart/Close");
  EXPECT_FALSE(IsShown("RankingChart") || IsShown("Pages/Modes"));
}

TEST_F(LeagueTest, EachListCountsItsOwnPlaces) {
  Launch(kEveryModeOpen);
  Tap("LeagueEntry/League");
  const int inTier = League().currentDanItems.Count();
  // The player starts last in the tier, so the place equals the number of entries.
  EXPECT_EQ(TextAt("MyTier/Player/Place"), ToText(inTier));
  EXPECT_EQ(TextAt("Row0/Name"), League().currentDanItems[0]->m_name);
  // Rows count from 0 and places from 1: Row2 is third and wears a badge instead of a number,
  // while Row3 is the first of these to show its place, "4".
  EXPECT_TRUE(IsShown("Row2/Third") && !IsShown("Row2/Place") && !IsShown("Row3/Third") && !IsShown("Row2/Own"));
  EXPECT_EQ(TextAt("Row3/Place"), "4");
  // The last row is Row{inTier - 1}, so looking up one more must throw.
  EXPECT_THROW(ActiveObjectAt(fmt::format("Row{}", inTier)), std::exception);

  Tap("AllTab");
  const ObjRankingChartItme& best = *League().items[0];
  EXPECT_EQ(TextAt("Row0/Score/Count"), ToText(best.m_score));
  EXPECT_EQ(TextAt("Row0/Kills/Count"), ToText(best.m_highestKill));
  const std::string lastRow = fmt::format("Row{}", League().items.Count() - 1);
  Game().ScrollTo(lastRow);
  EXPECT_TRUE(IsShown(lastRow + "/Own"));
  EXPECT_EQ(TextAt(lastRow + "/Place"), ToText(League().items.Count()));
  EXPECT_EQ(TextAt(lastRow + "/Level"), ToText(kEveryModeOpen));
}

TEST_F(LeagueTest, AWonMatchPromotesThePlayer) {
  Launch(kEveryModeOpen);
  const int silver = Tier(DanType::Silver).TIER_SCORE[1];
  // One point short of Silver, so that a won match is enough to cross the threshold.
  League().player->m_score = silver - 1;
  Tap("LeagueEntry/League");
  EXPECT_EQ(TextAt("Standing/Score"), fmt::format("Ranking Score：{}/{}", silver - 1, silver));
  EXPECT_EQ(TextAt("Reward/Coins/Count"), fmt::format("x{}", Tier(DanType::Silver).REWARD_ITEMS[1]));

  Tap("Standing/Play");
  WaitForStart();
  EXPECT_EQ(Match().m_currentGameMode, GameMode::Ranking);
  // Must come before the result is raised: with one snake left alive, the match ends as a win.
  Match().m_aliveSnakeSum = 1;
  Raise(EEventType::Logic_UIResult_Show);
  WaitForResult();
  WaitUntilShown("RewardPopUp");
  Tap("Actions/Collect");
  Wait(2);
  Tap("Actions/Home");

  const RANK_TIER_DATA& tier = Tier(DanType::Silver);
  EXPECT_EQ(ActiveObjectAt("League/Open/Icon").Get<Image>().GetSprite(),
            TL::AssetsHelper::GetSprite(tier.ATLAS, tier.TIER_ICON));
  Tap("LeagueEntry/League");
  const int score = League().player->m_score;
  const int gold = Tier(DanType::Gold).TIER_SCORE[1];
  EXPECT_EQ(TextAt("Crest/Name"), tier.NAME);
  EXPECT_EQ(TextAt("Progress/Count"), fmt::format("{}/{}", score, gold));
  // The bar measures the whole score against Gold's threshold, not the progress made since Silver.
  EXPECT_FLOAT_EQ(BarValue(), static_cast<float>(score) / static_cast<float>(gold));
  EXPECT_EQ(TextAt("MyTier/Player/Score/Count"), ToText(score));
}

TEST_F(LeagueTest, ANewSeasonBringsNewRivalsAndKeepsTheScore) {
  constexpr int kTopScore = 99000;
  LaunchWithScore(kTopScore);
  Tap("LeagueEntry/League");
  EXPECT_EQ(TextAt("Season/Count"), "14 days left");
  // At the top there is no next tier, hence no "/threshold" after the score, a full bar and no
  // reward.
  EXPECT_EQ(TextAt("Standing/Score"), "Ranking Score：99000");
  EXPECT_EQ(BarValue(), 1);
  EXPECT_FALSE(IsShown("Standing/Reward"));

  Tap("AllTab");
  // Held weakly, so that the test does not keep the rival alive itself and expired() can show that
  // the record let go of it.
  const std::weak_ptr<ObjRankingChartItme> rival = League().items[1];
  const int rivalScore = rival.lock()->m_score;
  Game().MoveClock(13 * kDay);
  Wait(2.1);
  EXPECT_EQ(TextAt("Season/Count"), "1 days left");
  EXPECT_GT(League().items[1]->m_score, rivalScore);

  // The rows of the other tab still name last season's rivals.
  Game().MoveClock(kDay);
  Wait(2.1);
  EXPECT_TRUE(rival.expired());
  EXPECT_EQ(TextAt("Season/Count"), "14 days left");
  Tap("TierTab");
  EXPECT_EQ(TextAt("Row0/Score/Count"), ToText(kTopScore));

  Tap("RankingChart/Close");
  // This is 6 days more than a season. The count still reads 14 and not 8, so the new season
  // starts when the game notices the change, not on a fixed grid of 14 days.
  Game().MoveClock(20 * kDay);
  Wait(2.1);
  EXPECT_EQ(League().GetRemainderNum(), 14);
}

}  // namespace
