#pragma once

#include <string>

#include "data/lottery_tables.h"
#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "state/obj_base.h"

/// One line of a wheel's list of odds.
struct RewardInfo {
  std::string Description;
  float Rate = 0;

  void Fields(auto& field) {
    field("Description", Description);
    field("Rate", Rate);
  }
};

/// The two lucky wheels: their prizes, their odds and their cool-downs. The panel turns them and grants the prize.
/// Each wheel is copied from the table the first time the record meets its row, and changes only as its skins are won.
struct ObjLuckyBase : ObjBase {
  /// [item or skin, count].
  using Prize = List<int>;
  /// Keyed by the number of a `LuckyType`.
  template <class T>
  using ByWheel = OrderedMap<int, T>;

  void Init();
  void LuckySpinUnlock();

  /// A wheel's prizes, one a slot, and its odds, rarest first. Both throw for a wheel that the record lacks.
  const List<Prize>& GetRewardItems(LuckyType type) const;
  const List<RewardInfo>& GetRewardInfo(LuckyType type) const;
  /// The weights of a wheel's slots; empty for a wheel that the record lacks.
  List<float> GetRewardRate(LuckyType type) const;
  /// Draws a slot by weight.
  static int GetLuckyTableID(const List<float>& rates);
  /// Puts a slot's replacement in its place, and returns it.
  Prize LuckyItemRewardReplace(LuckyType type, int replaceIndex);

  /// Gives the day's one spin; false when today has had it.
  /// Unreached: the game never runs this.
  bool ResetLuckyTimes();
  /// Unreached: the game never runs this.
  int GetLuckyTimes();

  bool luckySpinUnlocked = false;
  bool isGetFree = false;
  DateTime lastRefreshTimeFree;
  DateTime luckyCurrentDate;
  int luckyCurrentDateTimes = 0;
  DateTime m_freeNextTime = DateTime::Max();  // when each wheel is ready again
  DateTime m_ADNextTime = DateTime::Max();
  float m_freeRemainder = 0;
  float m_ADRemainder = 0;
  bool m_freeActive = false;  // whether each wheel is ready; the panel keeps these up to date
  bool m_ADActive = false;
  bool OneActive = false;
  List<int> m_UILuckyItemIDList;
  ByWheel<List<Prize>> m_luckyItemRewardDict;
  ByWheel<List<float>> m_luckyItemRateDict;
  ByWheel<int> m_luckyCDDict;  // seconds
  ByWheel<List<std::string>> m_luckyItemDescriptionDict;
  ByWheel<List<Prize>> m_luckyItemReplaceDict;
  ByWheel<List<RewardInfo>> m_luckyRewardInfoDict;
  ByWheel<List<RewardInfo>> m_luckyRewardInfoReplaceDict;
  int freeTimes = 0;  // spins so far
  int ADTimes = 0;

  void Fields(auto& field) {
    field("luckySpinUnlocked", luckySpinUnlocked);
    field("isGetFree", isGetFree);
    field("lastRefreshTimeFree", lastRefreshTimeFree);
    field("luckyCurrentDate", luckyCurrentDate);
    field("luckyCurrentDateTimes", luckyCurrentDateTimes);
    field("m_freeNextTime", m_freeNextTime);
    field("m_ADNextTime", m_ADNextTime);
    field("m_freeRemainder", m_freeRemainder);
    field("m_ADRemainder", m_ADRemainder);
    field("m_freeActive", m_freeActive);
    field("m_ADActive", m_ADActive);
    field("OneActive", OneActive);
    field("m_UILuckyItemIDList", m_UILuckyItemIDList);
    field("m_luckyItemRewardDict", m_luckyItemRewardDict);
    field("m_luckyItemRateDict", m_luckyItemRateDict);
    field("m_luckyCDDict", m_luckyCDDict);
    field("m_luckyItemDescriptionDict", m_luckyItemDescriptionDict);
    field("m_luckyItemReplaceDict", m_luckyItemReplaceDict);
    field("m_luckyRewardInfoDict", m_luckyRewardInfoDict);
    field("m_luckyRewardInfoReplaceDict", m_luckyRewardInfoReplaceDict);
    field("freeTimes", freeTimes);
    field("ADTimes", ADTimes);
  }

 private:
  void CopyWheels();
  void ReplaceOwnedSkins(LuckyType type);
  void BackHome();
  void FreeRotate();
  void ADRotate();
  DateTime NextSpinTime(LuckyType type, int defaultSeconds) const;
};
