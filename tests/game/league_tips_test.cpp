/*
 * Opens the league's tips by event, compares the text with the top tier's row in the table, and
 * closes them again.
 */
#include "data/rank_tables.h"
#include "framework/events/events.h"
#include "support/game_test.h"

namespace {

using LeagueTipsTest = GameTest;

TEST_F(LeagueTipsTest, DescribesTheTopTier) {
  Launch();
  Raise(EEventType::Logic_UIRankingTips_Show);
  Wait(0.5);
  EXPECT_EQ(TextAt("Body/Tip"), DICT_RANK_TIER::Para()[static_cast<int>(DanType::Master)].DESCRIPTION);
  Tap("RankingTips/Frame/Close");
  WaitUntil([] { return !IsShown("RankingTips"); });
}

}  // namespace
