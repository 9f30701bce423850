#pragma once

#include "data/reward_tables.h"
#include "engine/core/date_time.h"
#include "state/obj_base.h"

/// A chain of boxes, each of which opens after some time spent in the game. It starts over every local day.
/// `Logic_OnlineReward_Active` carries the box's id (an int) and `remainder` (a float).
struct ObjOnlineReward : ObjBase {
  void Init();

  /// Unreached: the game never runs this.
  bool IsBoxAvailable() const { return remainder <= 0; }
  /// The box of the chain's current step: its row, or the next box there is when it has lost its row. Null when the
  /// day's boxes are done.
  const ONLINEREWARD_DATA* Box() const;

  int m_rewardID = -1;  // the chain's current step, an ONLINEREWARD id; -1 before the first start, 0 after the last
  bool m_unlocked = false;
  bool boxAvailable = false;
  float remainder = 0;  // seconds
  DateTime m_lastStartTime;

  void Fields(auto& field) {
    field("m_rewardID", m_rewardID);
    field("m_unlocked", m_unlocked);
    field("boxAvailable", boxAvailable);
    field("remainder", remainder);
    field("m_lastStartTime", m_lastStartTime);
  }

 private:
  void StartActivity();
  void WaitForStep(int id);
  void StartRemainderTimer();
  void CountDown();
  void ActivateBox();
  void OpenBox();
  /// Tells of the goods without their rows of the boxes passed over for `standIn`.
  void TellGoodsPassedOver(const ONLINEREWARD_DATA& standIn) const;
  void StartDateTimer();
  void CheckDate() const;
  void OnlineRewardDailyRefresh();
};
