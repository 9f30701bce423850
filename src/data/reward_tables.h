#pragma once

#include "data/table.h"

/// A day of the sign-in week.
struct SIGNIN_DATA {
  static constexpr std::string_view kTable = "SIGNIN";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  int NEXT_ID = 0;
  List<int> REWARD_ITEMS;   // (item, count) pairs; [0] gives the random reward
  List<int> RANDOM_REWARD;  // (item or skin, count) candidates; [0] for none
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "NEXT_ID", NEXT_ID);
    column(5, "REWARD_ITEMS", REWARD_ITEMS);
    column(6, "RANDOM_REWARD", RANDOM_REWARD);
    column(7, "COMMENT", COMMENT);
  }
};
using DICT_SIGNIN = TableHolder<SIGNIN_DATA>;

/// A box that opens after some time in the game.
struct ONLINEREWARD_DATA {
  static constexpr std::string_view kTable = "ONLINEREWARD";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  int NEXT_ID = 0;
  List<int> REWARD_ITEMS;  // (item, count) pairs
  int CD = 0;              // seconds
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "NEXT_ID", NEXT_ID);
    column(5, "REWARD_ITEMS", REWARD_ITEMS);
    column(6, "CD", CD);
    column(7, "COMMENT", COMMENT);
  }
};
using DICT_ONLINEREWARD = TableHolder<ONLINEREWARD_DATA>;

/// A step of the starter challenge.
struct STARTERCHALLENGE_DATA {
  static constexpr std::string_view kTable = "STARTERCHALLENGE";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  int NEXT_ID = 0;
  int BUY_TYPE = 0;
  int WATCH_ADS_COUNT = 0;  // videos in all
  List<int> REWARD_ITEMS;   // (item, count) pairs
  List<int> REWARD_SKIN;    // [skin, 1], or empty
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "NEXT_ID", NEXT_ID);
    column(5, "BUY_TYPE", BUY_TYPE);
    column(6, "WATCH_ADS_COUNT", WATCH_ADS_COUNT);
    column(7, "REWARD_ITEMS", REWARD_ITEMS);
    column(8, "REWARD_SKIN", REWARD_SKIN);
    column(9, "COMMENT", COMMENT);
  }
};
using DICT_STARTERCHALLENGE = TableHolder<STARTERCHALLENGE_DATA>;

/// A level of the timed score bonus.
struct SCOREBONUS_DATA {
  static constexpr std::string_view kTable = "SCOREBONUS";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  int NEXT_ID = 0;
  List<int> BUY_TYPE;
  int WATCH_ADS_COUNT = 0;
  List<int> SELL_PRICE;  // [item, count]
  float SCORE_MUL = 0;
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "NEXT_ID", NEXT_ID);
    column(5, "BUY_TYPE", BUY_TYPE);
    column(6, "WATCH_ADS_COUNT", WATCH_ADS_COUNT);
    column(7, "SELL_PRICE", SELL_PRICE);
    column(8, "SCORE_MUL", SCORE_MUL);
    column(9, "COMMENT", COMMENT);
  }
};
using DICT_SCOREBONUS = TableHolder<SCOREBONUS_DATA>;

/// The reward for a day's videos.
struct DAILYADS_DATA {
  static constexpr std::string_view kTable = "DAILYADS";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  List<int> REWARD_ITEMS;  // (item, count) pairs
  int WATCH_ADS_COUNT = 0;
  int CD = 0;  // seconds between two showings of the offer
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "REWARD_ITEMS", REWARD_ITEMS);
    column(5, "WATCH_ADS_COUNT", WATCH_ADS_COUNT);
    column(6, "CD", CD);
    column(7, "COMMENT", COMMENT);
  }
};
using DICT_DAILYADS = TableHolder<DAILYADS_DATA>;

/// A chest of the race track or of a pass.
struct REWARD_CHEST_DATA {
  static constexpr std::string_view kTable = "REWARD_CHEST";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  List<int> REWARD_ITEMS;  // (item, count) pairs
  std::string ATLAS;
  std::string ICON;
  std::string OPENICON;
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "REWARD_ITEMS", REWARD_ITEMS);
    column(5, "ATLAS", ATLAS);
    column(6, "ICON", ICON);
    column(7, "OPENICON", OPENICON);
    column(8, "COMMENT", COMMENT);
  }
};
using DICT_REWARD_CHEST = TableHolder<REWARD_CHEST_DATA>;

/// Whether a good of a reward list, such as a race pass's, is a chest: a chest's id begins with 808, as no item's does,
/// so this holds of an item whose row is missing too, and that row is the one to name.
constexpr bool IsChestId(int goodId) { return goodId / 10000 == 808; }
