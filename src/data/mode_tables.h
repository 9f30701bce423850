#pragma once

#include "data/plain_records.h"
#include "data/table.h"

/// Where an arena floor stands in the closet. `UNLOCK` is one that has yet to be unlocked.
enum class MapItemType { UNLOCK, USING, USE };

/// A game mode: how it unlocks, who plays in it, what it shows and what it pays.
struct LEVEL_TYPE_DATA {
  static constexpr std::string_view kTable = "LEVEL_TYPE";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  int TYPE = 0;
  int UNLOCK_TYPE = 0;  // 1 by player level, 2 by time window
  int UNLOCK_LEVEL = 0;
  std::string UNLOCK_TIME;  // local date and time
  int DURATION_TIME = 0;    // minutes
  int FOOD_ID = 0;          // a FOOD_TYPE row; -1 for the default set
  int COIN = 0;             // the ITEMS row of the coin pickup
  int LEVEL_TIME = 0;       // seconds
  float LEVEL_SCORE_MUL = 0;
  int LEVEL_MAX_SCORE = 0;  // the team score that wins at once
  float LEVEL_SPEED_MUL = 0;
  int LEVEL_SNAKE_COUNT = 0;
  float REVIVE_CD = 0;
  List<int> INITIAL_REWARD;          // [item, coins for taking part]
  List<int> EXREA_REWARD_OPEN;       // [last place that is paid, first kill that is paid]
  List<int> EXREA_LEVELRANK_REWARD;  // [item, coins a place]
  List<int> EXREA_KILL_REWARD;       // [item, coins a kill]
  int LEVEL_START_RANK = 0;
  List<int> RANK_ALIVE_TIER;    // survivor counts, descending
  List<int> RANK_ALIVE_REWAED;  // league points for each of them
  List<int> RANK_KILL_REWARD;   // [unused, league points a kill]
  int AI_MAX_COUNT = 0;         // snakes in the match, the player's included
  List<int> AI_SCORE;           // edges of the rivals' starting score bands
  List<int> TOP_SCORE_CHANCE;   // the weights of those bands
  List<int> LEVEL_SYSTEM;       // the parts of the match screen to show
  std::string AD_DESCRIPTION;
  int AD_ADDTIME = 0;       // seconds
  List<float> AD_BIGSNAKE;  // [extra segments, 1 + extra scale]
  float AD_ADDFOV = 0;      // view size
  std::string ATLAS;
  std::string ICON;
  int SNAKE_DATA = 0;  // a SNAKE_AI row
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "TYPE", TYPE);
    column(5, "UNLOCK_TYPE", UNLOCK_TYPE);
    column(6, "UNLOCK_LEVEL", UNLOCK_LEVEL);
    column(7, "UNLOCK_TIME", UNLOCK_TIME);
    column(8, "DURATION_TIME", DURATION_TIME);
    column(9, "FOOD_ID", FOOD_ID);
    column(10, "COIN", COIN);
    column(11, "LEVEL_TIME", LEVEL_TIME);
    column(12, "LEVEL_SCORE_MUL", LEVEL_SCORE_MUL);
    column(13, "LEVEL_MAX_SCORE", LEVEL_MAX_SCORE);
    column(14, "LEVEL_SPEED_MUL", LEVEL_SPEED_MUL);
    column(15, "LEVEL_SNAKE_COUNT", LEVEL_SNAKE_COUNT);
    column(16, "REVIVE_CD", REVIVE_CD);
    column(17, "INITIAL_REWARD", INITIAL_REWARD);
    column(18, "EXREA_REWARD_OPEN", EXREA_REWARD_OPEN);
    column(19, "EXREA_LEVELRANK_REWARD", EXREA_LEVELRANK_REWARD);
    column(20, "EXREA_KILL_REWARD", EXREA_KILL_REWARD);
    column(21, "LEVEL_START_RANK", LEVEL_START_RANK);
    column(22, "RANK_ALIVE_TIER", RANK_ALIVE_TIER);
    column(23, "RANK_ALIVE_REWAED", RANK_ALIVE_REWAED);
    column(24, "RANK_KILL_REWARD", RANK_KILL_REWARD);
    column(25, "AI_MAX_COUNT", AI_MAX_COUNT);
    column(26, "AI_SCORE", AI_SCORE);
    column(27, "TOP_SCORE_CHANCE", TOP_SCORE_CHANCE);
    column(28, "LEVEL_SYSTEM", LEVEL_SYSTEM);
    column(29, "AD_DESCRIPTION", AD_DESCRIPTION);
    column(30, "AD_ADDTIME", AD_ADDTIME);
    column(31, "AD_BIGSNAKE", AD_BIGSNAKE);
    column(32, "AD_ADDFOV", AD_ADDFOV);
    column(33, "ATLAS", ATLAS);
    column(34, "ICON", ICON);
    column(35, "SNAKE_DATA", SNAKE_DATA);
    column(36, "COMMENT", COMMENT);
  }
};
using DICT_LEVEL_TYPE = TableHolder<LEVEL_TYPE_DATA>;

/// A level and the scene that holds it.
struct LEVEL_DATA {
  static constexpr std::string_view kTable = "LEVEL";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  int NEXT_ID = 0;
  int CHAPTER_ID = 0;
  int INDEX = 0;
  std::string SCENE;
  std::string ATLAS;
  std::string ICON;
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "NEXT_ID", NEXT_ID);
    column(5, "CHAPTER_ID", CHAPTER_ID);
    column(6, "INDEX", INDEX);
    column(7, "SCENE", SCENE);
    column(8, "ATLAS", ATLAS);
    column(9, "ICON", ICON);
    column(10, "COMMENT", COMMENT);
  }
};
using DICT_LEVEL = TableHolder<LEVEL_DATA>;

/// An arena floor. Its place among the floor tiles is `ID` - 1.
struct LEVELBG_DATA {
  static constexpr std::string_view kTable = "LEVELBG";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  int TYPE = 0;  // the MapItemType it starts with
  std::string ATLAS;
  std::string ICON;
  int BUY_TYPE = 0;
  int WATCH_ADS_COUNT = 0;
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "TYPE", TYPE);
    column(5, "ATLAS", ATLAS);
    column(6, "ICON", ICON);
    column(7, "BUY_TYPE", BUY_TYPE);
    column(8, "WATCH_ADS_COUNT", WATCH_ADS_COUNT);
    column(9, "COMMENT", COMMENT);
  }
};
using DICT_LEVELBG = TableHolder<LEVELBG_DATA>;

/// A part of the match screen that a mode can switch on. Never loaded.
struct LEVEL_SYSTEM_DATA : LabelRecord {
  static constexpr std::string_view kTable = "LEVEL_SYSTEM";
};
