/*
 * Runs a ladder over a small table with a hole in it, and collects the steps it reports. Row 1
 * points to the absent row 2, so the climb must go on at 3 and log the gap once.
 */
#include <gmock/gmock.h>

#include "arena/snake/growth_ladder.h"
#include "data/snake_tables.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using GrowthLadderTest = EngineTest;

TEST_F(GrowthLadderTest, ASnakeGrowsPastAMissingStepByTheNearestOneAbove) {
  Table<SNAKELENGTH_LEVEL_DATA> steps;
  steps.Add(1, {.ID = 1, .NEXT_ID = 2, .UPGRADE_SCORE = {0, 10}});
  steps.Add(3, {.ID = 3, .NEXT_ID = 4, .UPGRADE_SCORE = {0, 30}});
  steps.Add(4, {.ID = 4, .UPGRADE_SCORE = {0, 40}});
  // The shared table is replaced before Reset, so that the ladder starts on these rows.
  const_cast<Table<SNAKELENGTH_LEVEL_DATA>&>(TableHolder<SNAKELENGTH_LEVEL_DATA>::Para()) = steps;

  GrowthLadder<SNAKELENGTH_LEVEL_DATA> ladder;
  ladder.Reset();
  List<int> reached;
  const auto climb = [&](int score) {
    ladder.Climb(score, [&](const SNAKELENGTH_LEVEL_DATA& step) { reached.push_back(step.ID); });
  };
  climb(5);
  climb(35);
  EXPECT_THAT(reached, ElementsAre(1, 3));
  climb(100);
  // Step 4 names no next step, so a higher score reports nothing more.
  climb(200);
  EXPECT_THAT(reached, ElementsAre(1, 3, 4));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The table SNAKELENGTH_LEVEL has no row 2")));
}

}  // namespace
