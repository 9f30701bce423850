/*
 * Checks two functions that cope with gaps in tables whose rows link to each other. RowChain
 * follows NEXT_ID from a first id and lists the steps that exist, logging an error for a missing
 * one. GapsInRuns finds missing ids from the ids alone. The tables are built in place by Chain, so
 * no table of the game is needed.
 */
#include <gmock/gmock.h>

#include "data/reward_tables.h"
#include "state/row_chain.h"
#include "support/engine_test.h"

using testing::HasSubstr;

namespace {

using RowChainTest = EngineTest;

auto Told(int id) { return HasSubstr(fmt::format("The table STARTERCHALLENGE has no row {}", id)); }

// Each pair is an id and its NEXT_ID, and a next of 0 ends the chain. The id is both the key and a
// member of the row.
Table<STARTERCHALLENGE_DATA> Chain(std::initializer_list<std::pair<int, int>> links) {
  Table<STARTERCHALLENGE_DATA> table;
  for (const auto& [id, next] : links) table.Add(id, {.ID = id, .NEXT_ID = next});
  return table;
}

TEST_F(RowChainTest, PassesOverAMissingStepToTheNextOfItsRunAndTellsOfIt) {
  struct Case {
    std::string_view name;
    Table<STARTERCHALLENGE_DATA> table;
    List<int> steps;
    List<int> told;
  };
  // With 8030102 gone the walk goes on at 8030103, the next id of the run. In the fourth case the
  // next id is 8030201, which belongs to another run, so the chain ends instead. The loop ends on
  // coming back to a step already taken, and that is not an error.
  const Case cases[] = {
      {"whole", Chain({{8030101, 8030102}, {8030102, 0}}), {8030101, 8030102}, {}},
      {"a link missing",
       Chain({{8030101, 8030102}, {8030103, 8030104}, {8030104, 0}}),
       {8030101, 8030103, 8030104},
       {8030102}},
      {"the first missing", Chain({{8030102, 8030103}, {8030103, 0}}), {8030102, 8030103}, {8030101}},
      {"the last missing, with another run above", Chain({{8030101, 8030102}, {8030201, 0}}), {8030101}, {8030102}},
      {"a loop", Chain({{8030101, 8030102}, {8030102, 8030101}}), {8030101, 8030102}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Two of the cases expect 8030102 to be told of, so each one begins with a fresh launch.
    Relaunch();
    EXPECT_EQ(RowChain(c.table, 8030101), c.steps);
    const List<std::string> errors = TakeErrors();
    // The loop below uses one index for both lists, so the test has to stop here if their lengths
    // differ.
    ASSERT_EQ(errors.Count(), c.told.Count());
    for (int i = 0; i < errors.Count(); ++i) EXPECT_THAT(errors[i], Told(c.told[i]));
  }
}

TEST_F(RowChainTest, ARowsPlaceInARunOfIdsIsKnownOnceItHasGone) {
  // Runs of their own, each gap within one; nothing between the runs, nor past the last row of one.
  const Table<STARTERCHALLENGE_DATA> table =
      Chain({{8030101, 0}, {8030104, 0}, {8030105, 0}, {8030201, 0}, {8030203, 0}, {8030301, 0}});
  // 8030102 and 8030103 lie between rows of the first run, and 8030202 between rows of the second.
  // Each NEXT_ID is 0, so the links play no part.
  EXPECT_EQ(GapsInRuns(table), (List<int>{8030102, 8030103, 8030202}));
  EXPECT_TRUE(GapsInRuns(Chain({{8030101, 0}, {8030102, 0}})).empty());
}

}  // namespace
