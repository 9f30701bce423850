/*
 * Runs a timed score multiplier that the player raises step by step along a chain of table rows.
 * The saved level is the id of the held row, and a level above 0 is what marks the bonus as
 * running. A purchase event moves the level on and, if no bonus was running, starts the timer; the
 * timer's end event sets the level back to 0.
 */
#include "state/activities/obj_score_bouns.h"

#include "engine/core/number_text.h"
#include "framework/events/events.h"
#include "services/analytics/analytics_sdk_manager.h"
#include "services/analytics/vocabulary.h"
#include "state/inventory/obj_bag.h"
#include "state/progress/obj_system_unlock.h"
#include "state/row_chain.h"

namespace {

// Given to the timer at the start and compared when a timer ends, so both uses must agree.
constexpr const char* kTimerId = "StartScoreBouns";

// Drops any fraction: 1.125 gives 12.
int PercentOnTop(float multiplier) { return TruncateToInt((multiplier - 1.0F) * 100.0F); }

}  // namespace

// Listens before the early return, so that a first level can still be bought later in this run. A
// saved bonus whose timer no longer runs is ended here.
void ObjScoreBouns::Init() {
  Listen(EEventType::Logic_ActivityTimer_End, this, &ObjScoreBouns::CheckScoreBounsEnd);
  Listen(EEventType::Logic_ScoreBouns_WatchOrBuy, this, &ObjScoreBouns::DoLevelUp);
  if (!IsScoreBouns()) return;
  if (activityTime->StartTimer() == ObjActivityTimer::TimerStatus::Runing) {
    Raise(EEventType::Logic_ScoreBouns_Start);
  } else {
    EndScoreBouns();
  }
}

bool ObjScoreBouns::IsUnlock() { return IsFeatureUnlocked(GameConsts::SystemUnlockScoreBonus); }

void ObjScoreBouns::CheckIsUnlock() {
  if (IsUnlock()) Raise(EEventType::Logic_ScoreBouns_Unlock);
}

float ObjScoreBouns::GetCurrectRate() const {
  const SCOREBONUS_DATA* current = GetScoreBonusData(level);
  return current ? current->SCORE_MUL : 1;
}

int ObjScoreBouns::GetCurrectPrecentRate() const { return PercentOnTop(GetCurrectRate()); }

List<int> ObjScoreBouns::GetAllPrecentRate() {
  const auto& table = DICT_SCOREBONUS::Para();
  List<int> percents;
  for (const int id : RowChain(table, GameConsts::ScoreBouns_FirstID)) {
    percents.push_back(PercentOnTop(table[id].SCORE_MUL));
  }
  return percents;
}

// Along a chain 1, 2, 3, holding 2 gives 3 and holding 3 gives 0, which callers take as the top.
int ObjScoreBouns::GetNextID() const {
  const auto& table = DICT_SCOREBONUS::Para();
  const SCOREBONUS_DATA* next = nullptr;
  if (level == 0) {
    next = StepOrNext(table, GameConsts::ScoreBouns_FirstID);
  } else if (const SCOREBONUS_DATA* held = table.Find(level)) {
    next = StepAfter(table, *held);
  } else {
    // The held level has lost its row: the ladder goes on from the step above it, as it passes over any missing one.
    next = StepOrNext(table, level);
  }
  return next ? next->ID : 0;
}

const SCOREBONUS_DATA* ObjScoreBouns::GetScoreBonusData(int id) { return DICT_SCOREBONUS::Para().Find(id); }

const List<int>* ObjScoreBouns::GetNextCost() const {
  const SCOREBONUS_DATA* next = GetNextScoreBounsData();
  return next ? &next->SELL_PRICE : nullptr;
}

void ObjScoreBouns::DoLevelUp(const IEvent& evt) {
  const SCOREBONUS_DATA* next = GetNextScoreBounsData();
  if (!next) return;
  const bool byVideo = evt.HasParam1() && evt.GetParam1<bool>();
  // A video skips the payment altogether. A failed payment returns before the level or the timer
  // is touched.
  if (!byVideo && !PlayerBag().Pay({{next->SELL_PRICE[0], next->SELL_PRICE[1]}})) return;

  // The window opens with the first level bought, which is the second row when the first has gone.
  const bool opensTheWindow = !IsScoreBouns();
  // Set after the check above, which reads the level, and before the start event, whose handlers
  // then see the new multiplier. Later levels leave the end time as it was.
  level = next->ID;
  if (opensTheWindow) StartScoreBouns();
  Raise(EEventType::Logic_ScoreBouns_OnLevelUp);
  AnalyticsSDKManager::Instance()->ScoreBonus(byVideo ? HomeType::Video : HomeType::Coin);
}

void ObjScoreBouns::StartScoreBouns() {
  activityTime->InitTime(kTimerId, DateTime::Now(), GameConsts::ScoreBouns_During);
  Raise(EEventType::Logic_ScoreBouns_Start);
}

void ObjScoreBouns::CheckScoreBounsEnd(const IEvent& evt) {
  // Other activities' timers raise the same event, so the id picks out this one.
  if (evt.GetParam1<std::string>() == kTimerId) EndScoreBouns();
}

void ObjScoreBouns::EndScoreBouns() {
  // Cleared before the event, so handlers already see a multiplier of 1.
  level = 0;
  Raise(EEventType::Logic_ScoreBouns_End);
}
