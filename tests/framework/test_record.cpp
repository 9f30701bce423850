#include "framework/test_record.h"

#include "framework/save/save_json.h"

class RecordTest::Access final : public RecordAccess {
 public:
  explicit Access(RecordTest& test) : m_test(test) {}

  std::shared_ptr<ObjPlayer> Create() override {
    // The hook runs before the record exists, so a hook that throws prevents its creation.
    m_test.m_onCreate();
    return std::make_shared<ObjPlayer>();
  }
  List<std::string> Read(ObjPlayer& record, std::string_view json) override { return ReadJson(record, json); }
  std::string Write(ObjPlayer& record) override {
    m_test.m_calls.push_back("write");
    return WriteJson(record);
  }
  void Init(ObjPlayer& /*record*/) override { m_test.m_onInit(); }

  void RecordLoginTime(ObjPlayer& /*record*/) override { m_test.m_calls.push_back("login"); }
  void RecordQuitTime(ObjPlayer& /*record*/) override { m_test.m_calls.push_back("quit"); }
  void SetExitTimeStamp(ObjPlayer& record, int64_t unixSeconds) override { record.exitTimeStamp = unixSeconds; }

  AudioSetting& GetAudioSetting(ObjPlayer& record) override { return record.audioSetting; }
  int GetCurrentLevelID(ObjPlayer& record) override { return record.levelID; }
  // The score is ignored. The level number lives only in memory, since the record's Fields does
  // not list it.
  void LevelPassed(ObjPlayer& record, int /*score*/) override { ++record.levelID; }

 private:
  // A reference to the fixture, so the adapter must not be called after the test object is gone.
  RecordTest& m_test;
};

void RecordTest::InstallRecord() { App::Install<RecordAccess>(std::make_shared<Access>(*this)); }
