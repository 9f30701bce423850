/*
 * Saves the record on a timer and whenever the app pauses, resumes or quits. SaveOnLeaving and
 * SaveOnReturning share `m_isAway`, so a pause followed by a quit counts as one departure.
 */
#include "framework/save/game_saver_application.h"

#include "engine/app/time.h"
#include "framework/events/events.h"
#include "framework/log/debugger.h"
#include "framework/save/game_saver.h"
#include "framework/save/lifecycle_reports.h"
#include "framework/save/record_access.h"
#include "framework/text/time_helper.h"

void GameSaverApplication::Update() {
  m_saveTime += Time::DeltaTime();
  if (m_saveTime < SaveTimeElapse) return;

  // A save by anyone else puts the autosave off.
  const double lastSave = GameSaver::LastSaveTime();
  // If another save ran 15 seconds ago, 25 are missing: the count goes from 40 back to 15 and
  // reaches 40 again when that save is 40 seconds old.
  const double missing = SaveTimeElapse - (Time::FixedTime() - lastSave);
  if (lastSave != 0 && missing > 0) {
    m_saveTime -= missing;
    return;
  }
  m_saveTime = 0;
  GameSaver::Save();
}

void GameSaverApplication::OnApplicationPause(bool paused) {
  if (paused) {
    // Saved before the reports and the event, so what an App_Pause handler changes in the record
    // waits for a later save.
    SaveOnLeaving();
    TL::Debugger::Log("[Tavlo Saver] 游戏暂停存档结束. pause = True");
    App::Get<LifecycleReports>().AppExit();
    Raise(EEventType::App_Pause);
  } else {
    SaveOnReturning();
    App::Get<LifecycleReports>().AppOpen();
    Raise(EEventType::App_Focus);
  }
  TL::Debugger::Log("[Tavlo Saver] pause = {}", paused ? "True" : "False");
}

void GameSaverApplication::OnApplicationFocus(bool focused) {
  if (focused) App::Get<LifecycleReports>().ClearNotifications();
}

void GameSaverApplication::OnApplicationQuit() {
  SaveOnLeaving();
  TL::Debugger::Log("[Tavlo Saver] 游戏退出存档结束.");
  App::Get<LifecycleReports>().AppExit();
}

void GameSaverApplication::SaveOnLeaving() {
  ObjPlayer& record = GameSaver::Record();
  auto& access = App::Get<RecordAccess>();
  // Quitting while paused must count neither the last spell again nor the time away.
  if (!std::exchange(m_isAway, true)) access.RecordQuitTime(record);
  // Unlike the quit time, the stamp is renewed on a quit while paused.
  access.SetExitTimeStamp(record, TL::TimeHelper::GetTimeStamp());
  GameSaver::Save();
}

void GameSaverApplication::SaveOnReturning() {
  m_isAway = false;
  App::Get<RecordAccess>().RecordLoginTime(GameSaver::Record());
  GameSaver::Save();
}
