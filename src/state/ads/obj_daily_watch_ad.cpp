/*
 * Tracks a daily video quota, read from the table, and flags when its offer is due. Both checks do
 * nothing before the first chapter on offer.
 */
#include "state/ads/obj_daily_watch_ad.h"

#include "data/reward_tables.h"
#include "framework/log/debugger.h"
#include "state/calendar.h"
#include "state/inventory/rewards_manager.h"
#include "state/obj_player.h"
#include "state/profile/obj_tile.h"

namespace {

constexpr int kFirstChapter = 10;

bool IsOnOffer() { return GameSaver::Record().tile->ChapterIndex() >= kFirstChapter; }

}  // namespace

void ObjDailyWatchAD::Init() {
  // Each row overwrites the one before, so the last row sets the offer.
  for (const auto& row : DICT_DAILYADS::Para()) {
    m_ADNeedCount = row.WATCH_ADS_COUNT;
    m_showInterval = row.CD;
    rewards = RewardsManager::SplitList(row.REWARD_ITEMS);
  }
}

void ObjDailyWatchAD::RefreshTimeUI() {
  if (!IsOnOffer()) return;
  TL::Debugger::Log("aaaaaaaaaaaaa定时器dailyWatchLastResetTime：{}", lastResetTime.ToIsoText());
  if (MidnightsSince(lastResetTime) <= 0) return;
  // Only a met quota restarts the wait at the day change. After an unmet one lastShowTime stays,
  // so the offer can be due at once.
  if (m_ADCount >= m_ADNeedCount) lastShowTime = DateTime::Now();
  m_ADCount = 0;
  lastResetTime = DateTime::Now();
}

bool ObjDailyWatchAD::ChackShow() {
  if (!IsOnOffer()) return false;
  TL::Debugger::Log("aaaaaaaaaaaaa ChackShow()dailyWatchLastShowTime：{}", lastShowTime.ToIsoText());
  if (m_ADCount < m_ADNeedCount && DateTime::Now() > lastShowTime.AddSeconds(m_showInterval)) m_isShow = true;
  return true;
}
