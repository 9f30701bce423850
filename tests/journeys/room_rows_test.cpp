#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/all_tables.h"
#include "driver/driver.h"
#include "engine/app/app.h"
#include "framework/save/game_saver.h"
#include "platform/disk_files.h"
#include "state/obj_player.h"
#include "state/progress/obj_achievement.h"
#include "support/table_cut.h"
#include "support/temporary_folder.h"

using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

/// A row of the room, which the record is set up from.
struct RoomRow {
  std::string_view name;
  void (*leaveOut)(const std::filesystem::path& folder, int id);
  std::string_view table;
  int id;
};

void PrintTo(const RoomRow& row, std::ostream* out) { *out << row.name; }

/// The game cannot start without the rows of its room, new record or played. What it logs names the row, once: no
/// reader of the record that comes later adds a line of its own. The saves stay as they were, so the record comes back
/// whole with the row.
class RoomRowsTest : public testing::TestWithParam<std::tuple<RoomRow, bool>> {
 protected:
  RoomRowsTest() {
    m_options.app.dataFolder = m_data.Path();
    m_options.app.tablesFolder = m_tables.Path();
  }

  std::pair<std::optional<std::string>, std::optional<std::string>> Saves() const {
    return {m_files.Read(m_data.Path() / "SaveData_1"), m_files.Read(m_data.Path() / "SaveData_1_BackUp")};
  }

  TemporaryFolder m_data;
  TemporaryFolder m_tables;
  DriverOptions m_options;
  DiskFiles m_files;
};

TEST_P(RoomRowsTest, TheGameCannotStartAndSaysWhichRowItLacks) {
  const auto& [row, played] = GetParam();
  constexpr int kLevel = 12;
  if (played) {
    Driver game(m_options);
    game.RelaunchAtLevel(kLevel);
    game.Quit();
    ASSERT_THAT(game.TakeErrors(), IsEmpty());
  }
  const auto saves = Saves();

  row.leaveOut(m_tables.Path(), row.id);
  {
    Driver game(m_options);
    EXPECT_FALSE(game.WaitUntilReady());
    EXPECT_NE(App::Failure(), nullptr) << "the game waits on its loading screen";
    game.Quit();
    const std::string named = fmt::format("The table {} has no row {}", row.table, row.id);
    EXPECT_THAT(game.TakeErrors(),
                testing::AllOf(SizeIs(testing::AllOf(testing::Ge(1), testing::Le(2))), Each(HasSubstr(named))));
  }
  EXPECT_TRUE(Saves() == saves) << "a record that could not be set up was saved";

  std::filesystem::remove(m_tables.Path() / row.table);
  Driver game(m_options);
  EXPECT_TRUE(game.WaitUntilReady());
  EXPECT_EQ(GameSaver::Record().achievement->m_level, played ? kLevel : 1);
  game.Quit();
  EXPECT_THAT(game.TakeErrors(), IsEmpty());
}

const RoomRow kRoomRows[] = {
    {"TheRoom", WriteTableWithout<AREA_ROOM_DATA>, AREA_ROOM_DATA::kTable, 5010100},
    {"ADecorationThatStartsItsChain", WriteTableWithout<AREA_DECORATION_DATA>, AREA_DECORATION_DATA::kTable, 5010101},
    {"TheLastDecoration", WriteTableWithout<AREA_DECORATION_DATA>, AREA_DECORATION_DATA::kTable, 5010107},
};

INSTANTIATE_TEST_SUITE_P(EachRecord, RoomRowsTest, testing::Combine(testing::ValuesIn(kRoomRows), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<RoomRow, bool>>& row) {
                           return fmt::format("{}On{}Record", std::get<0>(row.param).name,
                                              std::get<1>(row.param) ? "APlayed" : "ANew");
                         });

}  // namespace
