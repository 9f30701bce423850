/*
 * Starts and ends whole games through a Driver of its own, each with a temporary data folder, and
 * checks what reaches the screen and the disk. The folders are declared before the drivers, so
 * they are removed only after the games that use them have gone. One test follows the loading
 * frame by frame, one starts on damaged tables, and one moves the clock around a pause and then
 * reads the record back after a relaunch.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/driver.h"
#include "engine/app/app.h"
#include "engine/scene/scenes.h"
#include "engine/ui/slider.h"
#include "framework/events/events.h"
#include "framework/flow/change_scene_loading.h"
#include "framework/save/game_saver.h"
#include "framework/text/time_helper.h"
#include "platform/disk_files.h"
#include "state/obj_player.h"
#include "state/progress/obj_achievement.h"
#include "support/temporary_folder.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

List<std::string> LoadedScenes() {
  List<std::string> names;
  for (int i = 0; i < Scenes::LoadedCount(); ++i) names.push_back(Scenes::LoadedAt(i).Name());
  return names;
}

TEST(LaunchAndQuitTest, AFirstRunFillsTheLoadingBarLoadsTheArenaAndItsInterfaceAndPlaysOnce) {
  TemporaryFolder data;
  DriverOptions options;
  options.app.dataFolder = data.Path();
  Driver game(options);
  game.RunFrames(1);

  int playing = 0;
  Listen(EEventType::Game_Playing, &playing, [&playing] { ++playing; });
  List<float> progress;
  for (int frame = 0; frame < 3 * Driver::kFrameRate; ++frame) {
    // Looked up anew in each frame, because the loading screen goes away during the loop.
    if (const ChangeSceneLoading* loading = Scenes::Find<ChangeSceneLoading>()) {
      const float value = loading->m_loadSlider->Value();
      // Keeps only changes, so a bar standing at 0, 0, 0.5, 1 gives three entries.
      if (progress.empty() || progress.back() != value) progress.push_back(value);
      EXPECT_EQ(playing, 0) << "the game began behind the loading screen";
    }
    game.RunFrames(1);
  }

  // Also makes sure that there is a last value to read below.
  ASSERT_GT(progress.Count(), 2) << "the bar jumped straight to its end";
  EXPECT_TRUE(std::ranges::is_sorted(progress));
  EXPECT_EQ(progress.back(), 1);
  EXPECT_THAT(LoadedScenes(), ElementsAre("Arena", "GameUI"));
  EXPECT_EQ(Scenes::Active().Name(), "Arena");
  EXPECT_EQ(playing, 1);
  EXPECT_EQ(Scenes::Find<ChangeSceneLoading>(), nullptr);
  game.Quit();
  EXPECT_THAT(game.TakeErrors(), IsEmpty());
}

TEST(LaunchAndQuitTest, ADamagedTableNeverCostsThePlayerTheSave) {
  TemporaryFolder data;
  TemporaryFolder tables;
  DriverOptions options;
  options.app.dataFolder = data.Path();
  DiskFiles files;
  const auto readSaves = [&] {
    return std::pair(files.Read(data.Path() / "SaveData_1"), files.Read(data.Path() / "SaveData_1_BackUp"));
  };
  {
    Driver game(options);
    // Makes the save and its backup that the damaged starts must leave alone. The driver ends with
    // this block, before the files are read.
    game.RelaunchAtLevel(3);
    game.Quit();
  }
  const auto saves = readSaves();
  // Without both files the later comparison could pass on two missing ones.
  ASSERT_TRUE(saves.first && saves.second);

  // The record's constructor reads the rivals' names, and its set-up the levels and, after the daily gifts have asked
  // for a save on a new day, the starter challenge. A cut table is not a damaged save.
  options.now = options.now.AddDays(1);
  for (const std::string table : {"RANK_NAME", "LEVEL", "STARTERCHALLENGE"}) {
    SCOPED_TRACE(table);
    files.Write(tables.Path() / table, "\x0A\x80");
    options.app.tablesFolder = tables.Path();
    Driver game(options);
    // Nothing runs without the record, so the game ends at once and says which file stopped it.
    ASSERT_NE(App::Failure(), nullptr);
    EXPECT_EQ(*App::Failure(), "The game cannot start: the table file Data/" + table + " is missing or cannot be read");
    // Running on and quitting are both chances to write a save, and neither may be taken after the
    // failure.
    game.Wait(1);
    game.Quit();
    EXPECT_THAT(game.TakeErrors(), Contains(HasSubstr("can not Deserialize file " + table)));
    EXPECT_TRUE(readSaves() == saves) << "the saves were written over";
    // Leaves a single damaged table for each round, so the error can only name that one.
    std::filesystem::remove(tables.Path() / table);
  }
}

TEST(LaunchAndQuitTest, QuittingWhilePausedCountsThePlayTimeOnceAndNotTheTimeAway) {
  TemporaryFolder data;
  DriverOptions options;
  options.app.dataFolder = data.Path();
  Driver game(options);
  ASSERT_TRUE(game.WaitUntilReady());
  // One hour of play, then five hours paused. Counting the hour again at the quit would give 7200
  // s, and counting the time away 21600 s; both lie far outside the 60 s allowed.
  game.MoveClock(3600);
  game.SetPaused(true);
  game.MoveClock(5 * 3600);
  // Read just before the quit, to be compared with what the next run loads from the save.
  const int64_t quit = TL::TimeHelper::GetTimeStamp();
  game.Quit();

  game.Relaunch();
  ASSERT_TRUE(game.WaitUntilReady());
  const ObjPlayer& record = GameSaver::Record();
  EXPECT_EQ(record.exitTimeStamp, quit);
  EXPECT_NEAR(record.achievement->Count(AchievementType::OnlineTime), 3600, 60);
  game.Quit();
  EXPECT_THAT(game.TakeErrors(), IsEmpty());
}

}  // namespace
