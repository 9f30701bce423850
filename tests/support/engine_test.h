#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/loop/main_loop.h"
#include "engine/scene/scenes.h"
#include "platform/disk_files.h"
#include "platform/sdl_fonts.h"
#include "support/temporary_folder.h"

/// A running engine with no scene, on a virtual clock, with the built content and an empty data folder.
/// A test fails when it leaves a logged error that it did not take.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  void RunFrames(int count = 1);
  void RunSeconds(double seconds);
  /// Ends the app without a quit notice, as a kill would, and starts another on the same data folder and clock.
  void Relaunch();

  /// The error and exception lines since the last call.
  List<std::string> TakeErrors() { return std::exchange(m_errors, {}); }

  TemporaryFolder m_dataFolder;
  VirtualClock m_clock{DateTime(2027, 1, 4, 10)};
  DiskFiles m_files;
  SdlFonts m_fonts{BuiltContentFolder()};
  /// Read at each launch.
  AppDevices m_devices{&m_clock, &m_files, &m_fonts};
  AppOptions m_options{m_dataFolder.Path(), BuiltContentFolder()};
  /// Every line, of any kind.
  List<LogLine> m_log;
  List<std::string> m_errors;
  std::unique_ptr<MainLoop> m_app;
};
