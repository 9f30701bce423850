#include "data/all_tables.h"
#include "framework/events/events.h"
#include "journeys/match_end_test.h"
#include "support/table_cut.h"

namespace {

/// A table that every match needs, emptied.
struct EmptyTable {
  std::string_view name;
  void (*write)(const std::filesystem::path& folder);
  void (*restore)(const std::filesystem::path& folder);
};

void PrintTo(const EmptyTable& table, std::ostream* out) { *out << table.name; }

constexpr EmptyTable kNeededByEveryMatch[] = {
    {"SNAKE_AI", WriteEmptyTable<SNAKE_AI_DATA>, RestoreTable<SNAKE_AI_DATA>},
    {"LEVEL_TYPE", WriteEmptyTable<LEVEL_TYPE_DATA>, RestoreTable<LEVEL_TYPE_DATA>},
};

class EmptyTablesTest : public MatchEndTest, public testing::WithParamInterface<EmptyTable> {
 protected:
  EmptyTablesTest() { m_options.app.tablesFolder = m_tables.Path(); }

  TemporaryFolder m_tables;
};

/// No mode card or entry leads into an arena that could not start, one line names the table, and the modes come back
/// with its rows.
TEST_P(EmptyTablesTest, OffersNoMatchAndSaysWhichTable) {
  const EmptyTable& table = GetParam();
  table.write(m_tables.Path());
  Launch(kEveryModeOpen);
  Tap("Home/Play");
  for (const char* card : {"Endless", "Time", "Team", "Speed", "Ranking", "Race"}) {
    EXPECT_FALSE(IsShown(fmt::format("Cards/{}", card))) << card;
  }
  Tap("Modes/Close");
  // The first match's own way in, as the tutorial takes it.
  Raise(EEventType::Logic_UIStartMenu_StartInfinityPlay);
  Wait(1);
  EXPECT_FALSE(Match().m_isGaming);
  EXPECT_TRUE(IsShown("Pages/Home/Play"));
  // Once, however often a match is asked for, and by nothing else.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(fmt::format(
                                "The table {} has no rows, and no match can be played without it", table.name))));

  table.restore(m_tables.Path());
  Relaunch();
  Play("Endless");
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

/// A new player's first game, which the tutorial plays, waits in the hub until the table has rows.
TEST_P(EmptyTablesTest, KeepsTheFirstGameForContentThatCanPlayIt) {
  const EmptyTable& table = GetParam();
  table.write(m_tables.Path());
  LaunchFirstRun();
  Wait(3);
  EXPECT_FALSE(IsShown("Tutorial"));
  Tap("Welcome/Frame/Actions/Start");
  EXPECT_TRUE(IsShown("Pages/Home/Play"));
  TakeErrors();

  table.restore(m_tables.Path());
  Relaunch();
  WaitUntilShown("Tutorial");
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryMatchNeeds, EmptyTablesTest, testing::ValuesIn(kNeededByEveryMatch),
                         [](const testing::TestParamInfo<EmptyTable>& table) { return std::string(table.param.name); });

}  // namespace
