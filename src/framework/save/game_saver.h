#pragma once

#include <exception>
#include <memory>
#include <string>

#include "framework/singleton/singleton.h"

class ObjPlayer;

/// The way to the player record. To make a class part of the record, see save_json.h.
class GameSaver : public TL::Singleton<GameSaver> {
 public:
  /// Loads the record on first use. Throws while the record is being built, and ever after, with the same error, if
  /// that failed.
  static ObjPlayer& Record() {
    const GameSaver& saver = *Instance();
    return saver.IsRecordUsable() ? *saver.m_record : LoadRecord();
  }
  /// Loads and initialises the record, once.
  static void Load();
  /// Writes both files. Does nothing before the first load. One asked for while the record is being built or set up
  /// waits until the set-up has succeeded, and a record whose set-up failed is never written.
  static void Save();

  /// The record's JSON text as a save would hold it now.
  static std::string RecordJson();
  /// The fixed-step time of the last save, even of one that failed; 0 until then.
  static double LastSaveTime() { return Instance()->m_lastSaveTime; }

 private:
  enum class Stage { Unloaded, Building, SettingUp, Ready, Failed };

  static ObjPlayer& LoadRecord();
  bool IsRecordUsable() const { return m_stage == Stage::SettingUp || m_stage == Stage::Ready; }

  std::shared_ptr<ObjPlayer> m_record;
  double m_lastSaveTime = 0;
  Stage m_stage = Stage::Unloaded;
  /// Why the record could not be built or set up.
  std::exception_ptr m_failure;
  /// A save was asked for before the record was ready.
  bool m_isSaveHeld = false;
};
