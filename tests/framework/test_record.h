#pragma once

#include "framework/audio/audio_setting.h"
#include "framework/save/record_access.h"
#include "support/engine_test.h"

/// A small stand-in for the game's record.
class ObjPlayer {
 public:
  double coins = 0;
  int64_t exitTimeStamp = 0;
  AudioSetting audioSetting;
  int levelID = 1;

  void Fields(auto& field) {
    field("coins", coins);
    field("exitTimeStamp", exitTimeStamp);
    field("audioSetting", audioSetting);
  }
};

/// An engine whose saver keeps the stand-in record.
class RecordTest : public EngineTest {
 protected:
  RecordTest() { InstallRecord(); }

  void RelaunchWithRecord() {
    Relaunch();
    InstallRecord();
  }

  /// What the framework asked of the record, in order.
  List<std::string> m_calls;
  Action m_onCreate = [] {};
  Action m_onInit = [] {};

 private:
  class Access;
  void InstallRecord();
};
