#pragma once

#include "data/reward_tables.h"
#include "engine/core/ordered_map.h"
#include "state/obj_base.h"

/// The starter challenge: a ladder of rewards for the videos watched anywhere in the game.
struct ObjStartChallenge : ObjBase {
  void Init();

  /// Whether the feature is unlocked and a level is still unclaimed. Only then do videos count.
  bool IsUnlock() const;
  bool IsAllReceived() const;
  /// Whether a level is reached and unclaimed.
  bool HasUnreceived() const;
  /// The first level not reached; 0 when all are.
  int GetCurrectLv() const;
  /// The videos watched since the level before, and in `barTotal` how many lie between the two.
  int GetLevelProgress(int lvId, int& barTotal) const;
  /// Grants a level, once, and saves. The caller checks that it is reached.
  void ClaimLvRewards(int lvId);

  /// The ids of the levels, lowest first.
  static List<int> Levels();
  static const STARTERCHALLENGE_DATA* GetLevelData(int lvId);
  static bool IsSkin(int lvId);

  int watchCount = 0;
  int maxCount = 0;
  int endCount = 0;                    // the videos that reach the last level
  OrderedMap<int, int> watchADSCount;  // level to the videos that reach it
  OrderedSet<int> receivedId;
  bool unlockedTips = false;

  void Fields(auto& field) {
    field("watchCount", watchCount);
    field("maxCount", maxCount);
    field("endCount", endCount);
    field("watchADSCount", watchADSCount);
    field("receivedId", receivedId);
    field("unlockedTips", unlockedTips);
  }

 private:
  void CheckUnlock();
  void ClaimRewards();
};
