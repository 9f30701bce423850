/*
 * Turns experience into levels and game events into achievement counters. `Init` builds one item
 * per kind of achievement, opens a spell of play and subscribes to the events whose handlers end
 * up in `Add` or in a plain count. `GetExp` and `ExpToReach` share `ClimbLevels`, so spending
 * experience and forecasting it follow the same rows. Each counter change passes through `Set`,
 * which raises the red dot event, and `IsSomethingClaim` compares the counters with the step each
 * item is on.
 */
#include "state/progress/obj_achievement.h"

#include <limits>

#include "engine/core/number_text.h"
#include "framework/events/events.h"
#include "framework/game_consts.h"
#include "services/analytics/analytics_sdk_manager.h"
#include "state/calendar.h"
#include "state/inventory/obj_item.h"
#include "state/league/obj_ranking_chart.h"
#include "state/obj_player.h"
#include "state/progress/obj_system_unlock.h"

namespace {

/// Walks the level rows up from `level` towards `maxLevel`, offering `takes` the experience of each next level; it
/// answers whether that level is gained. A level it refuses is passed over, and the walk goes on. Gives the level
/// reached.
template <class Takes>
int ClimbLevels(int level, int maxLevel, Takes takes) {
  // The rows must come in ascending ID order, because a row below the level reached is skipped for
  // good.
  for (const auto& row : DICT_PLAYER_LEVEL::Para()) {
    if (row.EXP == 0 || level >= maxLevel) break;
    // A gap in the IDs is stepped over: at level 3 with no row 3, row 4 is offered next, and
    // taking it leads to level 5.
    if (row.ID >= level && takes(row.EXP)) level = row.ID + 1;
  }
  return level;
}

}  // namespace

ObjAchievement::ObjAchievement() {
  // `Add` ignores a type that has no counter, so each one is seeded with 0. A type numbered after
  // `OnlineTime` would need this bound moved.
  for (int type = 0; type <= static_cast<int>(AchievementType::OnlineTime); ++type) {
    m_achievementDict.Set(static_cast<AchievementType>(type), 0);
  }
}

void ObjAchievement::Init() {
  // The operators run left to right: remainders 301 and 305 both divide down to kind 3, so those
  // rows share one item.
  for (const auto& row : DICT_ACHIEVEMENT::Para()) CreateItem(row.ID % GameConsts::AchievementID / 100, row.ID);
  RecordLoginTime();
  // Asking uses up the day, so a second `Init` on the same day adds no login day.
  if (CanRefresh()) Add(AchievementType::LoginDay, 1);
  // This only raises `m_maxLv`; a higher value already held stays.
  for (const auto& row : DICT_PLAYER_LEVEL::Para()) m_maxLv = std::max(m_maxLv, row.ID);

  Listen(EEventType::Logic_ADRewards_Claim, this, &ObjAchievement::AddADSCount);
  Listen(EEventType::Logic_AddItem, this, &ObjAchievement::AddItem);
  Listen(EEventType::Logic_ReduceItem, this, &ObjAchievement::ReduceItem);
  Listen(EEventType::Logic_GameCount_Add, this, &ObjAchievement::AddGameCount);
}

void ObjAchievement::GetExp(int exp) {
  const int levelBefore = m_level;
  // The sum is made in double, since two large ints could overflow before the truncation.
  m_exp = TruncateToInt(static_cast<double>(m_exp) + exp);
  // With 250 experience at level 1 and costs of 100, 120 and 200, the first two are paid, the
  // third is refused, and the player ends at level 3 with 30 left.
  m_level = ClimbLevels(m_level, m_maxLv, [this](int cost) {
    if (m_exp < cost) return false;
    m_exp -= cost;
    return true;
  });
  if (m_level > levelBefore) {
    Raise(EEventType::Logic_LevelUp);
    AnalyticsSDKManager::Instance()->GameLvUnlock();
  }
  // The ranking chart keeps its own copy of the level, which is rewritten even when no level was
  // gained.
  GameSaver::Record().rankingChart->player->m_level = m_level;
}

// Takes every level on the way and adds up the costs, leaving `m_exp` out. From level 2, with
// costs of 120 and 200, level 4 needs 320; the current level needs 0.
std::optional<int> ObjAchievement::ExpToReach(int level) const {
  int64_t exp = 0;
  const int reached = ClimbLevels(m_level, std::min(level, m_maxLv), [&exp](int cost) {
    exp += cost;
    return true;
  });
  // The climb ends elsewhere when `level` lies below the current one, above `m_maxLv`, or beyond a
  // row with no EXP. The 64-bit sum lets a total too large for int be noticed.
  if (reached != level || exp > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(exp);
}

void ObjAchievement::Add(AchievementType type, int count) {
  if (const int* counter = m_achievementDict.Find(type)) {
    Set(type, TruncateToInt(static_cast<double>(*counter) + count));
  }
}

void ObjAchievement::Set(AchievementType type, int count) {
  m_achievementDict.Set(type, count);
  Raise(EEventType::Logic_UIStartMenu_RedDot);
}

// Whole units only: 119 seconds alive are 1 minute, and 7199 seconds online are 1 hour.
int ObjAchievement::Progress(AchievementType type) const {
  switch (type) {
    case AchievementType::AliveTime: return Count(type) / 60;
    case AchievementType::OnlineTime: return Count(type) / 3600;
    default: return Count(type);
  }
}

bool ObjAchievement::m_isSystemUnlock() { return IsFeatureUnlocked(GameConsts::SystemUnlockChallenge); }

bool ObjAchievement::IsSomethingClaim() const {
  if (!m_isSystemUnlock()) return false;
  return std::ranges::any_of(m_achievementItems, [this](const auto& item) {
    const ACHIEVEMENT_DATA* step = DICT_ACHIEVEMENT::Para().Find(item->m_levelID);
    // An item whose steps are all claimed points at an ID without a row, so a null step means
    // nothing is left to claim.
    return step && Progress(item->Type()) >= step->DEMAND_COUNT;
  });
}

void ObjAchievement::RecordLoginTime() {
  m_loginTime = DateTime::Now();
  Raise(EEventType::Logic_UIPlayerInformation_Refresh);
}

// Counts from `m_loginTime` and leaves it as it is, so a new spell needs `RecordLoginTime` first,
// or the same time is counted again.
void ObjAchievement::RecordQuitTime() {
  m_quitTime = DateTime::Now();
  // A clock that was set back takes no play time away.
  Add(AchievementType::OnlineTime, std::max(0, TruncateToInt((m_quitTime - m_loginTime).TotalSeconds())));
}

bool ObjAchievement::CanRefresh() { return StampNewDay(m_loginTimeDaily); }

// A first step that was missing when the record was made comes back with its row, and is the one worked on while no
// later step has been claimed.
ObjAchievementItem& ObjAchievement::CreateItem(int typeID, int firstID) {
  ObjAchievementItem& kind = FindOrAddEntry(m_achievementItems, &ObjAchievementItem::m_typeID, typeID, firstID);
  if (firstID < kind.m_firstID) {
    // Must be tested before `m_firstID` changes. A record begun at 102 moves back to 101 when that
    // row appears, but one already working on 103 stays there.
    if (kind.m_levelID == kind.m_firstID) kind.m_levelID = firstID;
    kind.m_firstID = firstID;
  }
  return kind;
}

ObjAchievementItem* ObjAchievement::GetItem(int typeID) const {
  return FindEntry(m_achievementItems, &ObjAchievementItem::m_typeID, typeID).get();
}

void ObjAchievement::AddADSCount() {
  ++m_adsCount;
  Add(AchievementType::WatchAd, 1);
}

void ObjAchievement::AddItem(const IEvent& evt) { CountCoins(AchievementType::GetCoin, evt); }

void ObjAchievement::ReduceItem(const IEvent& evt) { CountCoins(AchievementType::CostCoin, evt); }

// The event carries the change first and the item's id second; items other than coins are not
// counted.
void ObjAchievement::CountCoins(AchievementType type, const IEvent& evt) {
  if (evt.GetParam2<int>() == GameConsts::Coin) Add(type, TruncateToInt(evt.GetParam1<ItemChange>().amount));
}
