#include "framework/save/game_saver.h"

#include <stdexcept>

#include "engine/app/time.h"
#include "framework/save/game_saver_storage.h"
#include "framework/save/record_access.h"

void GameSaver::Load() {
  GameSaver& saver = *Instance();
  if (std::exchange(saver.m_alreadyLoad, true)) return;
  GameSaverStorage::Instance()->Init();
  saver.m_record = GameSaverStorage::Instance()->Load();
  try {
    App::Get<RecordAccess>().Init(*saver.m_record);
  } catch (...) {
    saver.m_initFailed = true;
    throw;
  }
}

ObjPlayer& GameSaver::LoadRecord() {
  Load();
  if (!Instance()->m_record) throw std::logic_error("The player record is still being built, or failed to load");
  return *Instance()->m_record;
}

void GameSaver::Save() {
  GameSaver& saver = *Instance();
  if (!saver.m_alreadyLoad) return;
  // A record left half set up, by a missing table say, must not replace sound files.
  GameSaverStorage::Instance()->Save(saver.m_initFailed ? nullptr : saver.m_record.get());
  saver.m_lastSaveTime = Time::FixedTime();
}

std::string GameSaver::RecordJson() { return App::Get<RecordAccess>().Write(Record()); }
