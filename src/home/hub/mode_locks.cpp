/*
 * Judges from a mode's row, the player's level and the clock whether the mode is open, and sets
 * the picker's cards to match. Each refresh also notes the earliest moment at which a time window
 * opens or closes. Update compares only that moment with the clock, so the modes are judged again
 * when it has passed or the player levels up, not on every frame.
 */
#include "home/hub/mode_locks.h"

#include "data/mode_tables.h"
#include "framework/game_consts.h"
#include "home/hub/mode_launcher.h"
#include "state/activities/obj_activity_zoo_race.h"
#include "state/obj_player.h"
#include "state/progress/obj_achievement.h"

namespace {

// The values of a mode's UNLOCK_TYPE.
constexpr int kByLevel = 1;
constexpr int kByTimeWindow = 2;

// The start belongs to the window and the end does not. For 10:00 to 12:00, 9:59 is shut until
// 10:00, 10:00 is open until 12:00, and 12:00 is shut with no further change. Where isTimeLock is
// not named, it keeps its default of true.
ModeLocks::Verdict JudgeWindow(DateTime start, DateTime end) {
  const DateTime now = DateTime::Now();
  if (now < start) return {.isLvLock = false, .changesAt = start};
  if (now < end) return {.isLvLock = false, .isTimeLock = false, .changesAt = end};
  return {.isLvLock = false};
}

ModeLocks::Verdict JudgeByTime(const LEVEL_TYPE_DATA& row) {
  const std::optional<DateTime> start = DateTime::Parse(row.UNLOCK_TIME);
  // A start that cannot be parsed keeps the card hidden and sets no moment to look again.
  if (!start) return {.isLvLock = false};
  if (row.ID != GameConsts::GameModeActivityID) return JudgeWindow(*start, start->AddMinutes(row.DURATION_TIME));
  // Each player's race has a window of its own.
  const ObjActivityZooRace& race = *GameSaver::Record().zooRace;
  return JudgeWindow(race.startTime, race.activityTimer->m_endTime);
}

}  // namespace

ModeLocks::Verdict ModeLocks::IsUnlock(int gameID) {
  const LEVEL_TYPE_DATA* row = DICT_LEVEL_TYPE::Para().Find(gameID);
  if (row && row->UNLOCK_TYPE == kByTimeWindow) return JudgeByTime(*row);
  if (!row || row->UNLOCK_TYPE != kByLevel) return {};
  // Reaching the level is enough: with an UNLOCK_LEVEL of 5, level 4 is locked and level 5 is
  // open.
  const bool isTooLow = GameSaver::Record().achievement->m_level < row->UNLOCK_LEVEL;
  return {.level = row->UNLOCK_LEVEL, .isLvLock = isTooLow, .isTimeLock = false};
}

void ModeLocks::RefreshGameModeEntryUnlock() {
  // Starts from the maximum again, because a moment already past would otherwise stay the smallest
  // and cause a refresh on every frame.
  m_nextChange = DateTime::Max();
  for (const Entry& entry : m_entries) {
    const Verdict verdict = IsUnlock(ModeRowId(entry.mode));
    entry.lock->SetActive(verdict.isLvLock);
    entry.levelText->SetText(fmt::format("Lv.{}", verdict.level));
    entry.card->SetActive(!verdict.isTimeLock);
    m_nextChange = std::min(m_nextChange, verdict.changesAt);
  }
}

void ModeLocks::Start() { Listen(EEventType::Logic_LevelUp, this, &ModeLocks::RefreshGameModeEntryUnlock); }

void ModeLocks::Update() {
  if (m_nextChange != DateTime::Max() && m_nextChange < DateTime::Now()) RefreshGameModeEntryUnlock();
}
