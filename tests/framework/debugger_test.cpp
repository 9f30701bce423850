/*
 * Checks what reaches the log file, the short history and the tracking helper's notes. The
 * debugger's own lines carry a time stamp, while lines written through Log go into the file
 * without one. The test clock starts at 10:00:00, so stamps can be compared exactly.
 */
#include "framework/log/debugger.h"

#include "framework/att/att_helper.h"
#include "framework/log/console.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using TL::Debugger;

class DebuggerTest : public EngineTest {
 protected:
  std::filesystem::path LogPath() const { return m_dataFolder.Path() / "Debug.log"; }
  std::string LogFile() const { return m_files.Read(LogPath()).value_or("missing"); }
};

TEST_F(DebuggerTest, TheFileHoldsErrorsAndEngineLinesFromTheFirstUseOfThisLaunch) {
  Debugger::LogError("last launch");
  Relaunch();
  Log::Info("too early");
  // These three write nothing while isDebug is unset, whereas LogError below does.
  Debugger::Log("off");
  Debugger::LogWarning("off");
  Debugger::LogDebug("off");
  Debugger::Start();
  // 62.789 seconds after 10:00:00 is 10:01:02.789, the stamp expected below.
  m_clock.Move(62.789);
  Debugger::LogError("x = {}", 5);
  Log::Write({LogKind::Info, "plain", "hidden"});
  Log::Write({LogKind::Warning, "careful", "trace"});
  Debugger::ShutDown();
  Log::Info("too late");

  // The file begins with the UTF-8 byte order mark. The trace of the info line is left out and
  // that of the warning is kept.
  EXPECT_EQ(LogFile(), "\xEF\xBB\xBF[10:01:02.789]: x = 5\nplain\ncareful\ntrace\n");
  EXPECT_TRUE(TL::ConsoleMgr::Instance()->IsOpen);
  EXPECT_EQ(TakeErrors().Count(), 2);
}

TEST_F(DebuggerTest, TheHistoryKeepsSixteenLinesAlsoWithoutAFile) {
  // A directory in the file's place keeps the log from being opened.
  std::filesystem::create_directory(LogPath());
  Debugger::Start();
  for (int line = 1; line <= 17; ++line) Log::Info("{}", line);
  std::string history;
  Debugger::GetHistory(history);
  // The seventeenth line pushed out the first.
  EXPECT_EQ(history, "2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\n");
}

TEST_F(DebuggerTest, TheTrackingSetUpNotesItsOptionsOrMissesItsSettings) {
  ATT::ATTHelper::Start();
  EXPECT_TRUE(ATT::ATTHelper::GetSettings());

  m_options.contentFolder = m_dataFolder.Path();
  Relaunch();
  ATT::ATTHelper::Start();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ATTSettings is missing")));

  m_files.Write(m_dataFolder.Path() / "ATTSettings.ini", "enableATT = true\nfacebookFlag = false");
  Debugger::Get().isDebug = true;
  // No relaunch is needed: the settings that were missing are looked for again.
  ATT::ATTHelper::Start();
  EXPECT_THAT(LogFile(), testing::EndsWith("ATTHelper] Start\n[10:00:00.000]: [TavloLog ATTHelper] EnableATT\n"));
}

}  // namespace
