#include "framework/save/game_saver.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/app/app.h"
#include "engine/app/time.h"
#include "framework/save/game_saver_storage.h"
#include "framework/save/record_access.h"

namespace {

/// The text of the exception being handled.
std::string WhatFailed() {
  try {
    throw;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "an unknown error";
  }
}

}  // namespace

void GameSaver::Load() {
  GameSaver& saver = *Instance();
  if (saver.m_stage != Stage::Unloaded) return;
  saver.m_stage = Stage::Building;
  try {
    GameSaverStorage::Instance()->Init();
    saver.m_record = GameSaverStorage::Instance()->Load();
    saver.m_stage = Stage::SettingUp;
    App::Get<RecordAccess>().Init(*saver.m_record);
  } catch (...) {
    saver.m_failure = std::current_exception();
    saver.m_stage = Stage::Failed;
    // Every part of the game stands on the record.
    App::Fail(fmt::format("The game cannot start: {}", WhatFailed()));
    throw;
  }
  saver.m_stage = Stage::Ready;
  if (std::exchange(saver.m_isSaveHeld, false)) Save();
}

ObjPlayer& GameSaver::LoadRecord() {
  Load();
  const GameSaver& saver = *Instance();
  // Later readers fail for the first one's reason, which the log tells once when it is a missing row.
  if (saver.m_failure) std::rethrow_exception(saver.m_failure);
  if (!saver.IsRecordUsable()) throw std::logic_error("The player record is still being built");
  return *saver.m_record;
}

void GameSaver::Save() {
  GameSaver& saver = *Instance();
  switch (saver.m_stage) {
    case Stage::Unloaded: return;
    // Saving a record that is not yet whole could replace sound files with it: a later module's set-up may still fail.
    case Stage::Building:
    case Stage::SettingUp: saver.m_isSaveHeld = true; return;
    // A record left half set up, by a missing table say, must not replace sound files.
    case Stage::Failed: GameSaverStorage::Instance()->Save(nullptr); break;
    case Stage::Ready: GameSaverStorage::Instance()->Save(saver.m_record.get()); break;
  }
  saver.m_lastSaveTime = Time::FixedTime();
}

std::string GameSaver::RecordJson() { return App::Get<RecordAccess>().Write(Record()); }
