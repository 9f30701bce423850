#pragma once

#include <memory>
#include <string>

#include "framework/singleton/singleton.h"

class ObjPlayer;

/// The way to the player record. To make a class part of the record, see save_json.h.
class GameSaver : public TL::Singleton<GameSaver> {
 public:
  /// Loads the record on first use. Throws while the record is being built, and ever after if that failed.
  static ObjPlayer& Record() {
    ObjPlayer* record = Instance()->m_record.get();
    return record ? *record : LoadRecord();
  }
  /// Loads and initialises the record, once.
  static void Load();
  /// Writes both files. Does nothing before the first load.
  static void Save();

  /// The record's JSON text as a save would hold it now.
  static std::string RecordJson();
  /// The fixed-step time of the last save, even of one that failed; 0 until then.
  static double LastSaveTime() { return Instance()->m_lastSaveTime; }

 private:
  static ObjPlayer& LoadRecord();

  std::shared_ptr<ObjPlayer> m_record;
  double m_lastSaveTime = 0;
  bool m_alreadyLoad = false;
  bool m_initFailed = false;
};
