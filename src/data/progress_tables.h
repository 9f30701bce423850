#pragma once

#include "data/table.h"

/// The counters that achievements measure.
enum class AchievementType {
  None,
  GetCoin,
  CostCoin,
  WatchAd,
  UpgradeProp,
  GetSkin,
  AliveTime,
  AteFood,
  LoginDay,
  FinishAchievement,
  Kill,
  HighestScore,
  GetScore,
  OnlineTime
};

/// A step of an achievement. `ID` is 6080000 + its AchievementType * 100 + the step.
struct ACHIEVEMENT_DATA {
  static constexpr std::string_view kTable = "ACHIEVEMENT";

  int ID = 0;
  std::string NAME;  // "{0}" stands for DEMAND_COUNT
  std::string DESCRIPTION;
  int NEXT_ID = 0;         // 0 means ID + 1
  int DEMAND_COUNT = 0;    // minutes for AliveTime, hours for OnlineTime
  List<int> REWARD_ITEMS;  // [item, count]
  std::string ATLAS;
  std::string ICON;
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "NEXT_ID", NEXT_ID);
    column(5, "DEMAND_COUNT", DEMAND_COUNT);
    column(6, "REWARD_ITEMS", REWARD_ITEMS);
    column(7, "ATLAS", ATLAS);
    column(8, "ICON", ICON);
    column(9, "COMMENT", COMMENT);
  }
};
using DICT_ACHIEVEMENT = TableHolder<ACHIEVEMENT_DATA>;

/// A player level.
struct PLAYER_LEVEL_DATA {
  static constexpr std::string_view kTable = "PLAYER_LEVEL";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  int EXP = 0;  // experience from this level to the next
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "EXP", EXP);
    column(5, "COMMENT", COMMENT);
  }
};
using DICT_PLAYER_LEVEL = TableHolder<PLAYER_LEVEL_DATA>;

/// An avatar.
struct PLAYER_PHOTO_DATA {
  static constexpr std::string_view kTable = "PLAYER_PHOTO";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  int INITIAL = 0;  // 1 on a new player's avatar
  std::string ATLAS;
  std::string ICON;
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "INITIAL", INITIAL);
    column(5, "ATLAS", ATLAS);
    column(6, "ICON", ICON);
    column(7, "COMMENT", COMMENT);
  }
};
using DICT_PLAYER_PHOTO = TableHolder<PLAYER_PHOTO_DATA>;

/// A feature that unlocks with the player level.
struct SYSTEM_DATA {
  static constexpr std::string_view kTable = "SYSTEM";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;  // the unlock popup's text
  int UNLOCK_GAMES = 0;     // a player level
  int UNLOCK_TYPE = 0;      // 1 common popup, 2 target popup, else none
  std::string ATLAS;
  std::string ICON;
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "UNLOCK_GAMES", UNLOCK_GAMES);
    column(5, "UNLOCK_TYPE", UNLOCK_TYPE);
    column(6, "ATLAS", ATLAS);
    column(7, "ICON", ICON);
    column(8, "COMMENT", COMMENT);
  }
};
using DICT_SYSTEM = TableHolder<SYSTEM_DATA>;

/// A master point reward. Never loaded.
struct MASTERPOINT_DATA {
  static constexpr std::string_view kTable = "MASTERPOINT";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  int REWARD_COUNT = 0;
  int LOOP = 0;
  int LEVEL_COUNT = 0;
  int AREA_COUNT = 0;
  std::string ATLAS;
  std::string ICON;
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "REWARD_COUNT", REWARD_COUNT);
    column(5, "LOOP", LOOP);
    column(6, "LEVEL_COUNT", LEVEL_COUNT);
    column(7, "AREA_COUNT", AREA_COUNT);
    column(8, "ATLAS", ATLAS);
    column(9, "ICON", ICON);
    column(10, "COMMENT", COMMENT);
  }
};
