#pragma once

#include "data/reward_tables.h"
#include "engine/core/date_time.h"
#include "state/inventory/item_lists.h"
#include "state/obj_base.h"

/// A later day, a claimed day, and the day that can be claimed.
enum class SignDayState { Lock = 0, Obtained = 2, NotObtained = 3 };

/// One day of the sign-in week. It gives its fixed rewards, or, if it has none, a prize drawn in advance.
struct ObjSignDay : ObjBase {
  ObjSignDay() = default;
  explicit ObjSignDay(int idx);

  const SIGNIN_DATA* GetDayData() const;
  ItemAmounts GetNormalRewards(bool doubleReward) const;
  /// The drawn prize, and in `count` how many of it.
  int GetRandomReward(double& count) const;
  bool IsSkinReward() const;
  /// Whether the day has its row and each of its goods has one, having told of one that is missing.
  bool HasItsRows() const;

  /// Draws the prize, never a skin that the player owns. With `preferSkin` it is the first skin on offer.
  void InitRandomReward(bool preferSkin);
  /// Grants the day and shows it. A drawn prize is never doubled.
  void ObtainRewards(bool doubleReward);
  void Reset() { state = SignDayState::NotObtained; }

  int id = 0;            // a SIGNIN row
  int dayIdx = 0;        // 1 to 7
  int randomReward = 0;  // an item or a skin; 0 for none
  SignDayState state = SignDayState::NotObtained;

  void Fields(auto& field) {
    field("id", id);
    field("dayIdx", dayIdx);
    field("randomReward", randomReward);
    field("state", state);
  }

 private:
  ItemAmounts GetRandomRewardsLst() const;
};

/// The seven-day sign-in. It moves on at the first midnight after a claim, and never resets for a missed day.
/// `Logic_SignDay` claims the current day; with the parameter `true`, doubled.
struct ObjSign : ObjBase {
  void Init();

  /// Whether the current day has been claimed.
  bool SignToday() const { return objSignDays[m_day]->state == SignDayState::Obtained; }
  /// Whether the current day can be claimed now: not yet claimed, and with its rows.
  bool CanClaimToday() const { return !SignToday() && objSignDays[m_day]->HasItsRows(); }
  /// The day numbered 1 to 7, or null.
  ObjSignDay* GetItemByDayIdx(int day) const;
  ObjSignDay& Day(int day) const { return RequireEntry(GetItemByDayIdx(day), day); }

  bool unlocked = false;
  bool unlockedTips = false;
  int m_day = 0;  // the current day's place in `objSignDays`, from 0
  Entries<ObjSignDay> objSignDays;
  DateTime nextClaimTime = DateTime::Today().AddDays(1);
  bool isShowThisTime = false;  // the panel has had its turn in this launch

  void Fields(auto& field) {
    field("unlocked", unlocked);
    field("unlockedTips", unlockedTips);
    field("m_day", m_day);
    field("objSignDays", objSignDays);
    field("nextClaimTime", nextClaimTime);
    field("isShowThisTime", isShowThisTime);
  }

 private:
  void CreateItem(int day);
  void DrawMissingPrizes() const;
  void CheckUnlock();
  void CheckRefresh();
  void ResetData();
  void BringBackPassedOverDay();
  void PassOverMissingDay();
  void GetReward(const IEvent& evt);
};
