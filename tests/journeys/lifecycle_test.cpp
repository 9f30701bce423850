/*
 * Checks what outlives a session: the reports of opening and leaving, the network watch during a
 * video, and above all the save files. The save tests share one course: launch, quit, alter the
 * files on disk, relaunch, then compare the record, the logged errors and the files left behind.
 * Altering comes after quitting, so that the running game cannot write over the change. A save is
 * opened and sealed again with the game's password, or another one, which allows exact changes to
 * its content.
 */
#include "engine/app/settings.h"
#include "framework/save/save_envelope.h"
#include "platform/disk_files.h"
#include "state/inventory/obj_bag.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

class LifecycleTest : public GameTest {
 protected:
  /// The reports of the app's opening and leaving, each with the seconds it measured.
  static List<std::string> TakeAppReports() {
    // Taking the reports empties the list, so reports of other kinds are dropped here and a second
    // call sees only what came since.
    List<std::string> reports = TakeReports();
    std::erase_if(reports, [](const std::string& report) { return !report.starts_with("app_"); });
    return reports;
  }
};

TEST_F(LifecycleTest, LeavingAndComingBackAreReportedAndQuittingToo) {
  Launch();
  EXPECT_THAT(TakeAppReports(), ElementsAre("app_open"));
  Game().SetPaused(true);
  Game().MoveClock(600);
  Game().SetPaused(false);
  Game().MoveClock(5);
  Game().Quit();
  // The first exit depends on how long launching took, so its seconds are left open. The second is
  // exactly 5: measuring restarts on return, and neither the 600 seconds away nor the time before
  // them count.
  EXPECT_THAT(TakeAppReports(), ElementsAre(StartsWith("app_exit "), "app_open", "app_exit 5"));
}

TEST_F(LifecycleTest, TheNetworkIsWatchedWhileAVideoHoldsTheGame) {
  Launch();
  Tap("Home/Play");
  Tap("Endless/Bonus");
  ASSERT_TRUE(IsVideoShown());
  // Clears what launching and tapping reported, so that the next take holds only the network's
  // report.
  TakeReports();
  Game().SetOnline(false);
  Wait(11);
  EXPECT_THAT(TakeReports(), ElementsAre("netfail_show"));
  EXPECT_TRUE(IsVideoShown());
}

TEST_F(LifecycleTest, SavesWrittenUnderAnotherPasswordAreKeptWholeBesideTheNewRecord) {
  Launch(5);
  const std::string password = Settings::Get("save.password");
  Game().Quit();
  // As another build of the game would have written them.
  DiskFiles disk;
  const std::string names[] = {"SaveData_1", "SaveData_1_BackUp"};
  std::map<std::string, std::string> written;
  for (const std::string& name : names) {
    const std::filesystem::path path = m_dataFolder.Path() / name;
    // The content stays sound and only the password differs. The assignment keeps the very bytes
    // written, for the comparison below.
    disk.Write(path, written[name] = SealSave(OpenSave(disk.Read(path).value(), password), "another password"));
  }

  Relaunch();
  Wait(60);
  const List<std::string> errors = TakeErrors();
  // Two files are unreadable, yet a single error tells of both, and the loop below finds each path
  // in it.
  ASSERT_THAT(errors, ElementsAre(HasSubstr("cannot be read; they are kept as")));
  EXPECT_THAT(disk.Read(m_dataFolder.Path() / "Debug.log").value(), HasSubstr(errors[0]));
  List<std::filesystem::path> kept;
  for (const auto& entry : std::filesystem::directory_iterator(m_dataFolder.Path())) {
    if (entry.path().filename().string().find("_Unreadable_") != std::string::npos) kept.push_back(entry.path());
  }
  ASSERT_THAT(kept, SizeIs(2));
  for (const std::filesystem::path& path : kept) {
    const std::string name = path.filename().string();
    EXPECT_THAT(errors[0], HasSubstr(path.string()));
    // The text before the marker is the original name, so a copy of SaveData_1_BackUp is compared
    // with the backup and not with the main save.
    EXPECT_EQ(disk.Read(path), written[name.substr(0, name.find("_Unreadable_"))]) << name;
  }
  // The player starts afresh, and the autosave has written the new record under the game's own password.
  for (const std::string& name : names) {
    EXPECT_THAT(OpenSave(disk.Read(m_dataFolder.Path() / name).value(), password), HasSubstr(R"("isFirstOpen":true)"));
  }
}

TEST_F(LifecycleTest, AMainSaveThatCannotBeReadBesideASoundBackupIsToldInTheLog) {
  Launch(5, [] { PlayerBag().Item(GameConsts::Coin).count = 600; });
  Game().Quit();
  // Only the main save is spoilt; the backup still holds the 600 coins expected after the
  // relaunch.
  DiskFiles().Write(m_dataFolder.Path() / "SaveData_1", "not a save");
  Relaunch();
  EXPECT_EQ(PlayerBag().Count(GameConsts::Coin), 600);
  EXPECT_THAT(DiskFiles().Read(m_dataFolder.Path() / "Debug.log").value(),
              HasSubstr("The main save cannot be read; the backup's record is loaded, and the next save replaces it"));
}

TEST_F(LifecycleTest, ASaveWithABagOfAnotherFormOrACountThatIsNoNumberIsKeptWholeAndTold) {
  const std::string coins = R"({"itemID":2010101,"count":600.0)";
  // The first two cases spoil the bag's form, so the whole bag begins afresh with 100 coins. The
  // other three spoil just the coin count, which falls to 0. Moving the old items under "unknown"
  // keeps the JSON well formed, so that only the bag is at fault.
  const struct {
    std::string_view from, to;
    double coinsAfter;
  } cases[] = {
      {R"("bag":{"items":[)", R"("bag":"600 coins","unknown":{"items":[)", 100},
      {R"("bag":{"items":[)", R"("bag":{"items":null,"unknown":[)", 100},
      {coins, R"({"itemID":2010101,"count":NaN)", 0},
      {coins, R"({"itemID":2010101,"count":-1E+308)", 0},
      {coins, R"({"itemID":2010101,"count":1e999)", 0},
  };
  Launch(5, [] { PlayerBag().Item(GameConsts::Coin).count = 600; });
  const std::string password = Settings::Get("save.password");
  Game().Quit();
  DiskFiles disk;
  const std::filesystem::path main = m_dataFolder.Path() / "SaveData_1";
  const std::filesystem::path backup = m_dataFolder.Path() / "SaveData_1_BackUp";
  const std::string sound = OpenSave(disk.Read(main).value(), password);
  // Makes sure the coin text occurs in the save: otherwise find would give npos, and replace would
  // throw instead of testing a case.
  ASSERT_THAT(sound, HasSubstr(coins));
  for (const auto& [from, to, coinsAfter] : cases) {
    // Each case starts from the sound record, so changes do not add up.
    std::string json = sound;
    json.replace(json.find(from), from.size(), to);
    const std::string doctored = SealSave(json, password);
    disk.Write(main, doctored);
    // The backup gets the same content, or the game could load a sound record from it.
    disk.Write(backup, doctored);

    Relaunch();
    Wait(60);  // past the autosave
    EXPECT_EQ(PlayerBag().Count(GameConsts::Coin), coinsAfter) << to;
    const List<std::string> errors = TakeErrors();
    ASSERT_THAT(errors, ElementsAre(HasSubstr("in a form that cannot be read; those begin afresh, and it is kept as")))
        << to;
    // The path is the last word of the message, so this relies on a data folder whose path has no
    // spaces.
    const std::string kept = errors[0].substr(errors[0].rfind(' ') + 1);
    EXPECT_THAT(kept, HasSubstr("SaveData_1_PartlyRead_"));
    EXPECT_EQ(disk.Read(kept), doctored) << "the copy is the file as it was";
    EXPECT_THAT(disk.Read(m_dataFolder.Path() / "Debug.log").value(), HasSubstr(errors[0]));
    Game().Quit();
    std::filesystem::remove(kept);
  }
}

}  // namespace
