#pragma once

#include <optional>

#include "data/reward_tables.h"
#include "state/activities/obj_activity_timer.h"

/// The score bonus: a ladder of multipliers that lasts four hours from its first level.
/// `Logic_ScoreBouns_WatchOrBuy` buys the next level: with `true` for a video, otherwise for its price.
struct ObjScoreBouns : ObjBase {
  void Init();

  static bool IsUnlock();
  /// Raises `Logic_ScoreBouns_Unlock` if the bonus is unlocked.
  /// Unreached: the game never runs this.
  static void CheckIsUnlock();
  bool IsScoreBouns() const { return level > 0; }
  float GetScoreBounsRemaining() const { return activityTime->GetRemainderTime(); }

  /// The multiplier; 1 without a bonus.
  float GetCurrectRate() const;
  /// The same as a percentage on top: 25 for 1.25.
  int GetCurrectPrecentRate() const;
  static List<int> GetAllPrecentRate();

  int GetNextID() const;
  bool IsTopLevel() const { return GetNextID() <= 0; }
  static const SCOREBONUS_DATA* GetScoreBonusData(int id);
  const SCOREBONUS_DATA* GetNextScoreBounsData() const { return GetScoreBonusData(GetNextID()); }
  /// The next level's [item, count]; null at the top.
  const List<int>* GetNextCost() const;

  int level = 0;  // a SCOREBONUS row; 0 without a bonus
  std::unique_ptr<ObjActivityTimer> activityTime = std::make_unique<ObjActivityTimer>();
  std::optional<List<int>> levelIdx;

  void Fields(auto& field) {
    field("level", level);
    field("activityTime", activityTime);
    field("levelIdx", levelIdx);
  }

 private:
  void DoLevelUp(const IEvent& evt);
  void StartScoreBouns();
  void CheckScoreBounsEnd(const IEvent& evt);
  void EndScoreBouns();
};
