/*
 * Checks what a table's lookups do when a row is missing: return null, throw, or stand in with
 * another row, while the log tells of each missing id once per launch.
 */
#include <gmock/gmock.h>

#include "data/snake_tables.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// Steps 1, 3 and 7, in the file in the order 3, 1, 7.
class TableLookups : public EngineTest {
 protected:
  TableLookups() {
    // The file order differs from the id order, so a test can tell the first row from the lowest.
    for (const int id : {3, 1, 7}) m_steps.Add(id, {.ID = id});
  }
  // No step has the id 0, so 0 stands for null.
  static int IdOf(const SNAKELENGTH_LEVEL_DATA* row) { return row ? row->ID : 0; }
  static auto Told(int id) { return HasSubstr(fmt::format("The table SNAKELENGTH_LEVEL has no row {}", id)); }

  Table<SNAKELENGTH_LEVEL_DATA> m_steps;
};

TEST_F(TableLookups, FindOrTellGivesTheRowOrNullAndTellsOfEachMissingRowOnce) {
  EXPECT_EQ(IdOf(m_steps.FindOrTell(3)), 3);
  EXPECT_THAT(TakeErrors(), IsEmpty());
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(m_steps.FindOrTell(2), nullptr);
    EXPECT_THROW(m_steps[2], MissingEntry);
  }
  EXPECT_EQ(m_steps.FindOrTell(5), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(Told(2), Told(5)));

  // The table itself outlives the relaunch, so the record of what was told belongs to the launch
  // and not to the table.
  Relaunch();
  m_steps.FindOrTell(2);
  EXPECT_THAT(TakeErrors(), ElementsAre(Told(2))) << "a new launch tells again";
}

TEST_F(TableLookups, FindOrFirstStandsInWithTheFirstRowOfTheFileAndThrowsOnAnEmptyTable) {
  EXPECT_EQ(m_steps.FindOrFirst(7).ID, 7);
  // Row 3 is first in the file, though row 1 has the lower id.
  EXPECT_EQ(m_steps.FindOrFirst(2).ID, 3);
  EXPECT_THROW(Table<SNAKELENGTH_LEVEL_DATA>().FindOrFirst(2), MissingEntry);
  EXPECT_THAT(TakeErrors(), ElementsAre(Told(2)));
}

TEST_F(TableLookups, FindOrNextAbovePassesOverAMissingStepToTheNearestAboveIt) {
  struct Case {
    int id, found;
  };
  // 4 passes over to 7, while 8 has nothing above it and gives null.
  for (const Case& c : {Case{1, 1}, Case{2, 3}, Case{4, 7}, Case{0, 1}, Case{8, 0}}) {
    EXPECT_EQ(IdOf(m_steps.FindOrNextAbove(c.id)), c.found) << c.id;
  }
  EXPECT_THAT(TakeErrors(), ElementsAre(Told(2), Told(4), Told(0), Told(8)));
}

}  // namespace
