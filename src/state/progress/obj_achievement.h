#pragma once

#include <optional>

#include "data/progress_tables.h"
#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "state/obj_base.h"

/// The step that the player has reached in one kind of achievement.
struct ObjAchievementItem : ObjBase {
  ObjAchievementItem() = default;
  ObjAchievementItem(int typeID, int firstID) : m_typeID(typeID), m_firstID(firstID), m_levelID(firstID) {}

  AchievementType Type() const { return static_cast<AchievementType>(m_typeID); }

  int m_typeID = 0;
  int m_firstID = 0;  // an ACHIEVEMENT row
  int m_levelID = 0;  // the row being worked on; an id without a row once all are claimed

  void Fields(auto& field) {
    field("m_typeID", m_typeID);
    field("m_firstID", m_firstID);
    field("m_levelID", m_levelID);
  }
};

/// The player's level and experience, and the counters behind the achievements.
struct ObjAchievement : ObjBase {
  ObjAchievement();
  void Init();

  /// Adds experience, and raises `Logic_LevelUp` once if that gains any levels.
  void GetExp(int exp);
  /// The experience that `GetExp` needs to bring a player from the start of the current level to `level`, or none when
  /// the table does not lead there.
  std::optional<int> ExpToReach(int level) const;

  /// Both raise `Logic_UIStartMenu_RedDot`.
  void Add(AchievementType type, int count);
  void Set(AchievementType type, int count);
  int Count(AchievementType type) const { return m_achievementDict[type]; }
  /// The counter in the unit of DEMAND_COUNT: minutes of `AliveTime`, hours of `OnlineTime`.
  int Progress(AchievementType type) const;
  /// Whether the achievements are open to the player.
  static bool m_isSystemUnlock();
  bool IsSomethingClaim() const;

  /// These two begin and end a spell of play, which counts towards `OnlineTime`.
  void RecordLoginTime();
  void RecordQuitTime();
  /// True for the first caller of each local day.
  bool CanRefresh();

  ObjAchievementItem& CreateItem(int typeID, int firstID);
  /// Unreached: the game never runs this.
  ObjAchievementItem* GetItem(int typeID) const;

  Entries<ObjAchievementItem> m_achievementItems;
  OrderedMap<AchievementType, int> m_achievementDict;
  DateTime m_loginTime;
  DateTime m_quitTime;
  DateTime m_loginTimeDaily;
  int m_longestAliveTime = 0;      // seconds
  int m_longestAliveTimeRank = 0;  // the same, in ranked matches
  int m_gameCount = 0;             // finished matches
  int m_exp = 0;                   // within the current level
  int m_level = 1;
  int m_maxLv = 0;
  int m_adsCount = 0;  // rewarded videos

  void Fields(auto& field) {
    field("m_achievementItems", m_achievementItems);
    field("m_achievementDict", m_achievementDict);
    field("m_loginTime", m_loginTime);
    field("m_quitTime", m_quitTime);
    field("m_loginTimeDaily", m_loginTimeDaily);
    field("m_longestAliveTime", m_longestAliveTime);
    field("m_longestAliveTimeRank", m_longestAliveTimeRank);
    field("m_gameCount", m_gameCount);
    field("m_exp", m_exp);
    field("m_level", m_level);
    field("m_maxLv", m_maxLv);
    field("m_adsCount", m_adsCount);
  }

 private:
  void AddADSCount();
  void AddItem(const IEvent& evt);
  void ReduceItem(const IEvent& evt);
  void AddGameCount() { ++m_gameCount; }
  void CountCoins(AchievementType type, const IEvent& evt);
};
