#pragma once

#include "engine/core/date_time.h"
#include "state/inventory/item_lists.h"
#include "state/obj_base.h"

/// A reward for a daily quota of videos. It waits for the tenth chapter.
struct ObjDailyWatchAD : ObjBase {
  void Init();

  /// Starts the quota over on a new local day.
  void RefreshTimeUI();
  /// Sets `m_isShow` when the offer is due. False while the chapter is too early.
  bool ChackShow();

  DateTime lastShowTime = DateTime::Now();
  DateTime lastResetTime;
  List<int> m_ADIndexs;  // chapters in which it was opened
  bool m_isShow = false;
  int m_ADCount = 0;  // videos watched today
  int m_ADNeedCount = 0;
  int m_showInterval = 0;  // seconds
  ItemAmounts rewards;

  void Fields(auto& field) {
    field("lastShowTime", lastShowTime);
    field("lastResetTime", lastResetTime);
    field("m_ADIndexs", m_ADIndexs);
    field("m_isShow", m_isShow);
    field("m_ADCount", m_ADCount);
    field("m_ADNeedCount", m_ADNeedCount);
    field("m_showInterval", m_showInterval);
    field("rewards", rewards);
  }
};
