/*
 * Checks that the player's record survives damage, failed writes and failed set-ups. A save seals
 * the record's JSON with a password and writes it to the main file and then to the backup; a load
 * tries them in the same order and starts a fresh record if neither can be read. Tests put bytes
 * on the disk, relaunch and let Record() load on first use. Errors gathered so far are taken with
 * TakeErrors, so each check sees only those since the last one.
 */
#include "framework/save/game_saver.h"

#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "engine/app/settings.h"
#include "framework/events/events.h"
#include "framework/log/debugger.h"
#include "framework/save/game_saver_application.h"
#include "framework/save/lifecycle_reports.h"
#include "framework/save/save_envelope.h"
#include "framework/save/save_format_error.h"
#include "framework/save/save_json.h"
#include "framework/test_record.h"
#include "framework/text/time_helper.h"

namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Of the error line that says where unreadable saves were put.
constexpr std::string_view kKeptAside = "kept as";

/// The files that an error line among `errors` says the unreadable saves were kept as.
List<std::filesystem::path> KeptFiles(const List<std::string>& errors) {
  // Expects the form "kept as A and B, and ...", where B may be absent. The first line with that
  // phrase decides the result; no such line gives an empty list.
  for (const std::string& line : errors) {
    const size_t start = line.find(kKeptAside);
    if (start == std::string::npos) continue;
    // The 1 skips the space after the phrase.
    std::string_view rest = std::string_view(line).substr(start + kKeptAside.size() + 1);
    // Cuts off the rest of the sentence. Without ", and" find gives npos and substr keeps
    // everything.
    rest = rest.substr(0, rest.find(", and"));
    constexpr std::string_view kAnd = " and ";
    List<std::filesystem::path> files;
    for (;;) {
      // For "A and B" the first round takes A and removes it with the separator; the second finds
      // no separator, takes B and returns.
      const size_t end = rest.find(kAnd);
      files.push_back(rest.substr(0, end));
      if (end == std::string_view::npos) return files;
      rest.remove_prefix(end + kAnd.size());
    }
  }
  return {};
}

/// A disk on which nothing can be written.
struct FullDisk final : Files {
  std::optional<std::string> Read(const std::filesystem::path& path) const override { return DiskFiles().Read(path); }
  // Only this call fails, and it counts itself, so a test can tell whether a second file was
  // tried. The other calls go to the real disk.
  void Write(const std::filesystem::path& /*path*/, std::string_view /*bytes*/) override {
    ++attempts;
    throw std::runtime_error("disk full");
  }
  std::unique_ptr<OpenFile> Create(const std::filesystem::path& path) override { return DiskFiles().Create(path); }
  std::optional<uintmax_t> Size(const std::filesystem::path& path) const override { return DiskFiles().Size(path); }
  void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    DiskFiles().Rename(from, to);
  }
  void Remove(const std::filesystem::path& path) override { DiskFiles().Remove(path); }

  int attempts = 0;
};

/// While it lives no file may grow past `bytes`, so that a longer write fails part way, as on a full disk.
class FileSizeLimit {
 public:
  // Going past the limit raises SIGXFSZ, which would end the process by default. With the signal
  // ignored the write returns an error instead.
  explicit FileSizeLimit(rlim_t bytes) : m_oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &m_old);
    // Only the soft limit is lowered. The hard one stays, since an ordinary process could not
    // raise it again.
    const rlimit limit{bytes, m_old.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // The limit goes first, so that no write can meet it once the old handler is back.
    setrlimit(RLIMIT_FSIZE, &m_old);
    std::signal(SIGXFSZ, m_oldHandler);
  }
  // A copy would put the old limit back a second time, when it is destroyed itself.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  void (*m_oldHandler)(int);
  rlimit m_old{};
};

// Notes each report in the caller's list, which it refers to and does not own, so the order among
// other calls can be checked.
struct NotedReports final : LifecycleReports {
  explicit NotedReports(List<std::string>& notes) : calls(notes) {}

  void AppOpen() override { calls.push_back("open"); }
  void AppExit() override { calls.push_back("exit"); }
  void ClearNotifications() override { calls.push_back("clear"); }

  List<std::string>& calls;
};

class GameSaverTest : public RecordTest {
 protected:
  static std::string Sealed(std::string_view json) { return SealSave(json, Settings::Get("save.password")); }
  // Throws if the file is missing, which fails the test.
  std::string JsonIn(const std::filesystem::path& path) const {
    return OpenSave(m_files.Read(path).value(), Settings::Get("save.password"));
  }
  double CoinsAfterRelaunch() {
    // The relaunch drops the record in memory, so the coins come from the files or from a fresh
    // record.
    RelaunchWithRecord();
    return GameSaver::Record().coins;
  }
  // Loads at the end, so that the record is there before the driver's first frame.
  void AddDriver() {
    App::Install<LifecycleReports>(std::make_shared<NotedReports>(m_calls));
    Scenes::NewObject("Driver").Add<GameSaverApplication>();
    GameSaver::Load();
  }

  const std::filesystem::path m_main = m_dataFolder.Path() / "SaveData_1";
  const std::filesystem::path m_backup = m_dataFolder.Path() / "SaveData_1_BackUp";
};

TEST_F(GameSaverTest, NothingIsWrittenUntilALoadedRecordIsSaved) {
  // No record is loaded yet, so this call must not write an empty one over a save. Loading on the
  // next line writes nothing either.
  GameSaver::Save();
  GameSaver::Record().coins = 12;
  EXPECT_FALSE(std::filesystem::exists(m_main));

  GameSaver::Save();
  EXPECT_EQ(JsonIn(m_main), GameSaver::RecordJson());
  EXPECT_EQ(JsonIn(m_backup), GameSaver::RecordJson());
  EXPECT_EQ(CoinsAfterRelaunch(), 12);
}

TEST_F(GameSaverTest, InitMayUseTheRecordButTheConstructorMayNot) {
  // The record is not ready while the tables are being created, and asking for it then is an error
  // in the order of calls.
  m_onCreate = [] { EXPECT_THROW(GameSaver::Record(), std::logic_error); };
  m_onInit = [] { ++GameSaver::Record().coins; };
  EXPECT_EQ(GameSaver::Record().coins, 1);
}

TEST_F(GameSaverTest, SavesAskedForDuringTheSetUpAreWrittenOnceWhenItHasSucceeded) {
  m_onInit = [this] {
    GameSaver::Save();
    GameSaver::Save();
    EXPECT_FALSE(std::filesystem::exists(m_main));
    // Set after both requests and still found in the file, as the one write waits until the set-up
    // is over.
    GameSaver::Record().coins = 7;
  };
  GameSaver::Load();
  EXPECT_THAT(m_calls, ElementsAre("write"));
  // Otherwise the relaunch would set the 7 itself and prove nothing about the file.
  m_onInit = [] {};
  EXPECT_EQ(CoinsAfterRelaunch(), 7);
}

TEST_F(GameSaverTest, AnUnreadableMainFileFallsBackToTheBackupAndThenToAFreshRecord) {
  const std::string sound = Sealed(R"({"coins":1.0})");
  // From bytes that are no save at all to well sealed JSON of the wrong shape. The 9 MiB of
  // letters and the 100,000 open brackets check that size and nesting end in an error and not in a
  // crash.
  const std::string damaged[] = {
      "",
      "not a save",
      sound.substr(0, sound.size() / 2),
      std::string(9 << 20, 'A'),
      SealSave(R"({"coins":1.0})", "another password"),
      Sealed("[]"),
      Sealed(R"({"coins":1.0,"audioSetting":null})"),
      Sealed(R"({"coins":1.0,"audioSetting":{"$ref":"4"}})"),
      Sealed(std::string(100'000, '[')),
  };
  for (const std::string& bytes : damaged) {
    m_files.Write(m_main, bytes);
    // Holds no coins but a time stamp of 2, which tells the backup's record from the main file's 1
    // coin and from a fresh record's 0.
    m_files.Write(m_backup, Sealed(R"({"exitTimeStamp":2})"));
    EXPECT_EQ(CoinsAfterRelaunch(), 0);
    EXPECT_EQ(GameSaver::Record().exitTimeStamp, 2);
    // The main file still holds the damaged bytes, because falling back on the backup moves
    // nothing. Now both are unreadable.
    m_files.Write(m_backup, bytes);
    EXPECT_EQ(CoinsAfterRelaunch(), 0);
    EXPECT_EQ(GameSaver::Record().exitTimeStamp, 0);
  }
  const auto isTold = [](const LogLine& line) {
    return line.text.starts_with("[Tavlo] The main save cannot be read; the backup's record is loaded");
  };
  EXPECT_EQ(std::ranges::count_if(m_log, isTold), std::size(damaged)) << "each fall back on the backup is told";
  const List<std::string> errors = TakeErrors();
  EXPECT_THAT(errors, testing::Each(AnyOf(HasSubstr("SaveFormatError"), HasSubstr(kKeptAside))));
  // Each kind of damage had two launches, and only the second, with both files unreadable, may
  // name kept files.
  EXPECT_EQ(std::ranges::count_if(errors, [](const std::string& line) { return !KeptFiles({line}).empty(); }),
            std::size(damaged))
      << "only a pair that is unreadable as a whole is kept aside";
}

TEST_F(GameSaverTest, UnreadableSavesAreKeptWholeUnderNamesThatALaterPairLeavesAlone) {
  const std::string alien = SealSave(R"({"coins":9.0})", "another password");
  const struct {
    std::optional<std::string> main, backup;
  } cases[] = {{alien, alien}, {"not a save", std::nullopt}, {std::nullopt, alien}};
  List<std::pair<std::filesystem::path, std::string>> kept;
  for (const auto& [main, backup] : cases) {
    List<std::string> written;
    for (const auto& [path, bytes] : {std::pair(m_main, main), std::pair(m_backup, backup)}) {
      if (!bytes) continue;
      m_files.Write(path, *bytes);
      // In the order main, backup, the order in which the error line names the kept files, so both
      // lists can be compared by index.
      written.push_back(*bytes);
    }
    // 0 and not 9: nothing of the file sealed with the other password is used.
    EXPECT_EQ(CoinsAfterRelaunch(), 0);
    EXPECT_FALSE(std::filesystem::exists(m_main) || std::filesystem::exists(m_backup));
    const List<std::filesystem::path> keptNow = KeptFiles(TakeErrors());
    ASSERT_EQ(keptNow.Count(), written.Count());
    for (int i = 0; i < keptNow.Count(); ++i) {
      EXPECT_EQ(keptNow[i].parent_path(), m_dataFolder.Path());
      kept.emplace_back(keptNow[i], written[i]);
    }
    // The fresh record is saved as any other.
    GameSaver::Save();
    EXPECT_EQ(JsonIn(m_main), GameSaver::RecordJson());
    // The save just made must not count as one of the next case's files.
    std::filesystem::remove(m_main);
    std::filesystem::remove(m_backup);
  }
  // Checked after all the cases, so a name used twice would show as changed bytes.
  for (const auto& [path, bytes] : kept) EXPECT_EQ(m_files.Read(path), bytes) << path;
}

TEST_F(GameSaverTest, ASaveWithAMemberOfAnotherFormLoadsAndIsKeptWholeBeforeTheFirstSave) {
  const std::string partly = Sealed(R"({"coins":6.0,"audioSetting":"loud"})");
  m_files.Write(m_main, partly);
  m_files.Write(m_backup, Sealed(R"({"coins":2.0})"));
  // 6 comes from the main file. One member that cannot be read does not send the load to the
  // backup with its 2 coins.
  EXPECT_EQ(CoinsAfterRelaunch(), 6);
  const List<std::string> errors = TakeErrors();
  ASSERT_THAT(errors, ElementsAre(HasSubstr("SaveData_1 holds audioSetting in a form that cannot be read")));
  const List<std::filesystem::path> kept = KeptFiles(errors);
  ASSERT_EQ(kept.Count(), 1);
  EXPECT_THAT(kept[0].filename().string(), testing::StartsWith("SaveData_1_PartlyRead_"));

  GameSaver::Save();
  // The copy was made during the load, so the save that has just replaced the main file cannot
  // lose the unreadable member.
  EXPECT_EQ(m_files.Read(kept[0]), partly);
  EXPECT_EQ(CoinsAfterRelaunch(), 6);
  EXPECT_THAT(TakeErrors(), IsEmpty()) << "a save of the record reads whole";
}

TEST_F(GameSaverTest, AnEmptyPasswordIsRefusedAsAMissingOneIsAndTheSavesStayPut) {
  // Sealed first, while the password is still set.
  const std::string saved = Sealed(R"({"coins":50.0})");
  m_files.Write(m_main, saved);
  for (const bool isMissing : {false, true}) {
    RelaunchWithRecord();
    isMissing ? Settings::Remove("save.password") : Settings::Set("save.password", "");
    EXPECT_THROW(GameSaver::Load(), std::exception);
    // After the failed load there is no record to write, so this must leave the main file as it is
    // and create no backup.
    GameSaver::Save();
    EXPECT_EQ(m_files.Read(m_main), saved);
    EXPECT_FALSE(std::filesystem::exists(m_backup));
    TakeErrors();
  }
}

TEST_F(GameSaverTest, AFileFarTooBigForASaveIsPassedOverUnread) {
  m_files.Write(m_main, "");
  // 4 GiB. The shift needs the wide type, as it would overflow an int. The size has to be checked
  // before the content is read.
  std::filesystem::resize_file(m_main, uintmax_t{1} << 32);  // Sparse, so it takes no room on the disk.
  m_files.Write(m_backup, Sealed(R"({"coins":3.0})"));
  EXPECT_EQ(CoinsAfterRelaunch(), 3);
}

TEST_F(GameSaverTest, ACutOrFlippedFileLoadsOrFallsBackButNeverEndsTheLoad) {
  const std::string sound = Sealed(R"({"coins":1.0,"exitTimeStamp":1,"audioSetting":{"isMute":true}})");
  // Written once for all the rounds, as no load may change it.
  m_files.Write(m_backup, Sealed(R"({"coins":2.0})"));
  List<std::string> damaged;
  for (size_t at = 0; at < sound.size(); ++at) {
    std::string flipped = sound;
    // Flips one bit in each byte, a different one from byte to byte: byte 9 has bit 1 flipped.
    flipped[at] = static_cast<char>(flipped[at] ^ 1 << at % 8);
    damaged.push_back(flipped);
    // Keeps the first `at` bytes, so the cuts run from an empty file to one that lacks its last
    // byte.
    damaged.push_back(sound.substr(0, at));
  }

  int fallbacks = 0;
  for (const std::string& bytes : damaged) {
    // The format has no checksum, so some damage still decodes; the rest must give the backup.
    std::optional<ObjPlayer> decoded{std::in_place};
    try {
      // Decodes the bytes apart from the saver, which gives the coins to expect: those decoded, or
      // the backup's 2 if this throws.
      ReadJson(*decoded, OpenSave(bytes, Settings::Get("save.password")));
    } catch (const SaveFormatError&) {
      decoded.reset();
    }
    std::ofstream(m_main, std::ios::binary) << bytes;
    ASSERT_NO_THROW(CoinsAfterRelaunch());
    EXPECT_EQ(GameSaver::Record().coins, decoded ? decoded->coins : 2) << bytes;
    fallbacks += decoded ? 0 : 1;
  }
  // Keeps the test from passing on harmless damage alone. Half of the variants are cuts, so some
  // flips must fall back as well.
  EXPECT_GT(fallbacks, damaged.Count() / 2);
  EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("SaveFormatError")));
}

TEST_F(GameSaverTest, ATableFailureNeverOverwritesTheSaves) {
  const std::string saved = Sealed(R"({"coins":50.0})");
  m_files.Write(m_main, saved);
  // The set-up can fail in either step, and each gets a launch of its own.
  for (Action* step : {&m_onCreate, &m_onInit}) {
    RelaunchWithRecord();
    *step = [] {
      // A save asked for before the failure must be dropped with it and not written afterwards.
      GameSaver::Save();
      throw std::runtime_error("no table");
    };
    EXPECT_THROW(GameSaver::Load(), std::runtime_error);
    // Every later reader fails for the same reason, not for one of its own.
    EXPECT_THAT([] { GameSaver::Record(); }, testing::ThrowsMessage<std::runtime_error>("no table"));
    GameSaver::Save();
    // Neither the request during the set-up nor the one after it has touched the 50 coins.
    EXPECT_EQ(m_files.Read(m_main), saved);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("保存存档失败")));
    *step = [] {};
  }
}

TEST_F(GameSaverTest, AFailedWriteIsLoggedAndSparesTheBackup) {
  FullDisk disk;
  m_devices.files = &disk;
  // Starts the game anew on the disk that was just put in place.
  RelaunchWithRecord();
  GameSaver::Load();
  RunSeconds(1);
  GameSaver::Save();
  // One attempt: after the main file fails the backup is not tried, so one good file stays.
  EXPECT_EQ(disk.attempts, 1);
  // A failed save moves the time as well, from 0 to 1.
  EXPECT_EQ(GameSaver::LastSaveTime(), 1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("保存主存档失败!!!!:std::runtime_error: disk full")));
}

TEST_F(GameSaverTest, AFailedBackupWriteIsLoggedAndTheMainFileHoldsTheRecord) {
  GameSaver::Load();
  // A directory under the backup's name makes that write fail, while the main file is written
  // before it.
  std::filesystem::create_directory(m_backup);
  GameSaver::Record().coins = 4;
  GameSaver::Save();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("保存备份存档失败")));
  std::filesystem::remove(m_backup);
  EXPECT_EQ(CoinsAfterRelaunch(), 4);
}

TEST_F(GameSaverTest, AWriteCutShortLeavesBothOldFilesWhole) {
  GameSaver::Record().coins = 5;
  GameSaver::Save();
  // The bytes to compare with later; they hold 5 coins.
  const auto main = m_files.Read(m_main);
  const auto backup = m_files.Read(m_backup);

  GameSaver::Record().coins = 6;
  {
    // Half a save fits, so the write starts and fails part way. The inner block lifts the limit
    // before the files are checked.
    const FileSizeLimit limit(main->size() / 2);
    GameSaver::Save();
  }
  // The new bytes never went straight into the old files, and a main write that failed leaves the
  // backup alone.
  EXPECT_EQ(m_files.Read(m_main), main);
  EXPECT_EQ(m_files.Read(m_backup), backup);
  for (const auto& file : std::filesystem::directory_iterator(m_dataFolder.Path())) {
    EXPECT_NE(file.path().extension(), ".tmp") << "a draft was left behind";
  }
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("保存主存档失败!!!!:std::system_error: Cannot write")));
  EXPECT_EQ(CoinsAfterRelaunch(), 5);
}

TEST_F(GameSaverTest, ThePasswordNeverReachesTheLog) {
  // Debug lines are turned on so that as much as possible is logged, and the file is opened before
  // the load that fails.
  TL::Debugger::Get().isDebug = true;
  TL::Debugger::Start();
  m_files.Write(m_main, SealSave(R"({"coins":1.0})", "another password"));
  // One file fails on its password and the other on its content, so both error paths are searched.
  m_files.Write(m_backup, Sealed("[]"));
  GameSaver::Load();
  GameSaver::Save();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SaveFormatError"), HasSubstr(kKeptAside)));

  const std::string password = Settings::Get("save.password");
  const std::string file = m_files.Read(m_dataFolder.Path() / "Debug.log").value();
  // Without this an empty log would pass the next check too.
  EXPECT_THAT(file, HasSubstr("存档")) << "the saver has its say";
  EXPECT_THAT(file, Not(HasSubstr(password)));
  // The trace is searched as well as the text, since the file leaves some traces out.
  for (const LogLine& line : m_log) EXPECT_THAT(line.text + line.trace, Not(HasSubstr(password)));
}

TEST_F(GameSaverTest, TheAutosaveComesFortySecondsAfterAnyLastSave) {
  AddDriver();
  RunSeconds(39.9);
  EXPECT_THAT(m_calls, IsEmpty());
  RunSeconds(10.1);
  // 50 seconds have passed, and the one save came at 40.
  EXPECT_NEAR(GameSaver::LastSaveTime(), 40, 0.05);

  GameSaver::Save();
  // From the save at 50 to second 95. The next autosave falls at 50 + 40 = 90, not at 80, as the
  // interval runs from the last save, whoever asked for it.
  RunSeconds(45);
  EXPECT_NEAR(GameSaver::LastSaveTime(), 90, 0.05);
  // The writes at 40, 50 and 90.
  EXPECT_EQ(m_calls.Count(), 3);
}

TEST_F(GameSaverTest, PausingResumingAndQuittingSaveFirstAndCountEachSpellOnce) {
  AddDriver();
  Listen(EEventType::App_Pause, this, [this] { m_calls.push_back("App_Pause"); });
  Listen(EEventType::App_Focus, this, [this] { m_calls.push_back("App_Focus"); });

  m_app->SetPaused(true);
  // The exchange empties the list, so each check sees only its own calls. The record is written
  // before the report and the event, so listeners run when the save is done.
  EXPECT_THAT(std::exchange(m_calls, {}), ElementsAre("quit", "write", "exit", "App_Pause"));
  m_app->SetPaused(false);
  m_app->SetFocused(true);
  // Resuming and regaining focus are two signals but one return, hence a single login.
  EXPECT_THAT(std::exchange(m_calls, {}), ElementsAre("login", "write", "open", "App_Focus", "clear"));

  m_app->SetPaused(true);
  // Ten minutes pass between the pause and the quit.
  m_clock.Move(600);
  m_app->Quit();
  // Quitting while paused writes again but notes no second "quit", as that spell had already ended
  // with the pause.
  EXPECT_THAT(m_calls, ElementsAre("quit", "write", "exit", "App_Pause", "write", "exit"));
  RelaunchWithRecord();
  // The last write took the time of quitting and not that of the pause 600 seconds earlier.
  EXPECT_EQ(GameSaver::Record().exitTimeStamp, TL::TimeHelper::GetTimeStamp());
}

}  // namespace
