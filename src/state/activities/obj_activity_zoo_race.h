#pragma once

#include "data/rank_tables.h"
#include "engine/core/ordered_map.h"
#include "state/activities/obj_activity_timer.h"

/// The Zoo Race: one window of time, starting when the feature unlocks, in which race coins open a track of chests.
/// `Logic_Claim_UIZooRaceReward` and its answer `Logic_Claimed_ZooRaceReward` carry the id of a stop on the track.
struct ObjActivityZooRace : ObjBase {
  /// The skin that a stop gives with its chest; 0 for none.
  static int SkinOfStop(const LEVEL_ACTIVITYREWARD_DATA& stop);
  /// Whether a stop has each row that its claim gives from: its chest's, and its skin's and the skin's parts'.
  static bool IsWholeStop(const LEVEL_ACTIVITYREWARD_DATA& stop);
  /// Throws for the first of those rows that a stop lacks.
  static void RequireWholeStop(const LEVEL_ACTIVITYREWARD_DATA& stop);

  void Init();

  bool IsActivityOpen() const;
  static double GetActivityCoin();
  static void CleanActivityCoin();
  /// What the best pass bought multiplies race coins by; 1 without a pass.
  static float GetPassportMul();

  /// The stops on the track, nearest first.
  /// Unreached: the game never runs this.
  const List<LEVEL_ACTIVITYREWARD_DATA>& GetRewardList() const { return rewardsList; }
  bool IsClaimedChest(int id) const { return claimedChest.Contains(id); }
  /// Whether the race is open and the stop is whole, reached and unclaimed.
  bool CanClaimChest(const LEVEL_ACTIVITYREWARD_DATA& stop) const;
  bool HasChestCanClaim() const;

  DateTime startTime = DateTime::Max();
  DateTime endTime;
  DateTime lastStartDate;                 // the start of the race opened last
  DateTime noticeTime = DateTime::Max();  // when to warn of the end
  std::unique_ptr<ObjActivityTimer> activityTimer = std::make_unique<ObjActivityTimer>();
  OrderedSet<int> claimedChest;
  bool opened = false;
  bool silverPassport = false;
  bool goldenPassport = false;
  int maxScore = 0;  // the coins that reach the last stop
  bool isStarted = false;

  // Not saved.
  float duration = 0;  // seconds
  List<LEVEL_ACTIVITYREWARD_DATA> rewardsList;

  void Fields(auto& field) {
    field("startTime", startTime);
    field("endTime", endTime);
    field("lastStartDate", lastStartDate);
    field("noticeTime", noticeTime);
    field("activityTimer", activityTimer);
    field("claimedChest", claimedChest);
    field("opened", opened);
    field("silverPassport", silverPassport);
    field("goldenPassport", goldenPassport);
    field("maxScore", maxScore);
    field("isStarted", isStarted);
  }

 private:
  void ZooUnlockByEvt(const IEvent& evt);
  void CheckZooUnlock();
  void CheckActicity();
  void CheckShowCloseTips();
  void CheckOpenActivity();
  void OpenActivity();
  bool StartCountdown();
  void ResetActicityData();
  void CheckRestorePassport() const;
  void CloseActiviy();
  void ClaimChest(const IEvent& evt);
  void BuyPassportFinish(const IEvent& evt);
};
