#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/list.h"

class ObjPlayer;
struct AudioSetting;

/// What the framework needs of the player record. The state layer fills it with `App::Install<RecordAccess>`.
class RecordAccess {
 public:
  virtual ~RecordAccess() = default;

  /// A first-run record.
  virtual std::shared_ptr<ObjPlayer> Create() = 0;
  /// `ReadJson` and `WriteJson` on the record; see save_json.h. `Read` gives the members passed over.
  virtual List<std::string> Read(ObjPlayer& record, std::string_view json) = 0;
  virtual std::string Write(ObjPlayer& record) = 0;
  /// Runs once, after loading. `GameSaver::Record` already works meanwhile.
  virtual void Init(ObjPlayer& record) = 0;

  virtual void RecordLoginTime(ObjPlayer& record) = 0;
  virtual void RecordQuitTime(ObjPlayer& record) = 0;
  virtual void SetExitTimeStamp(ObjPlayer& record, int64_t unixSeconds) = 0;

  virtual AudioSetting& GetAudioSetting(ObjPlayer& record) = 0;
  virtual int GetCurrentLevelID(ObjPlayer& record) = 0;
  virtual void LevelPassed(ObjPlayer& record, int score) = 0;
};
