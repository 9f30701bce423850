#pragma once

#include "data/plain_records.h"
#include "data/table.h"

/// The league's tiers; the values are RANK_TIER ids.
enum class DanType { Bronze = 6010101, Silver, Gold, Platinum, Master };

/// A rival on the live ranking of a match.
struct LEVEL_RANK_DATA {
  static constexpr std::string_view kTable = "LEVEL_RANK";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  List<int> SCORE;        // [min, max) at the start
  List<float> RISE_TIME;  // [min, max] seconds between rises
  List<int> RISE;         // [min, max) points a rise
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "SCORE", SCORE);
    column(5, "RISE_TIME", RISE_TIME);
    column(6, "RISE", RISE);
    column(7, "COMMENT", COMMENT);
  }
};
using DICT_LEVEL_RANK = TableHolder<LEVEL_RANK_DATA>;

/// A rival on the live ranking of a race, where scores are race coins.
struct LEVEL_ACTIVITYRANK_DATA : LEVEL_RANK_DATA {
  static constexpr std::string_view kTable = "LEVEL_ACTIVITYRANK";
};
using DICT_LEVEL_ACTIVITYRANK = TableHolder<LEVEL_ACTIVITYRANK_DATA>;

/// A rival in the league.
struct RANK_DATA {
  static constexpr std::string_view kTable = "RANK";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  int NAME1 = 0;
  int COUNTRY = 0;
  List<int> RANK_SCORE;  // [min, max) at a season's start
  List<int> RISE_TIME;   // [min, max] days
  List<int> RISE;        // [unused, most points gained in those days]
  List<int> KILL_COUNT;  // [min, max)
  List<int> LEVEL;       // [min, max]
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "NAME1", NAME1);
    column(5, "COUNTRY", COUNTRY);
    column(6, "RANK_SCORE", RANK_SCORE);
    column(7, "RISE_TIME", RISE_TIME);
    column(8, "RISE", RISE);
    column(9, "KILL_COUNT", KILL_COUNT);
    column(10, "LEVEL", LEVEL);
    column(11, "COMMENT", COMMENT);
  }
};
using DICT_RANK = TableHolder<RANK_DATA>;

/// A name for a rival.
struct RANK_NAME_DATA {
  static constexpr std::string_view kTable = "RANK_NAME";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  std::string ENGLISH_NAME;
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "ENGLISH_NAME", ENGLISH_NAME);
    column(5, "COMMENT", COMMENT);
  }
};
using DICT_RANK_NAME = TableHolder<RANK_NAME_DATA>;

/// A tier of the league.
struct RANK_TIER_DATA {
  static constexpr std::string_view kTable = "RANK_TIER";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;  // the tips panel's text
  int NEXT_ID = 0;
  List<int> TIER_SCORE;    // [unused, lowest league score]
  List<int> REWARD_ITEMS;  // [item, count] on promotion
  List<int> LEVEL_PRICE;   // [unused, league points a match costs]
  std::string ATLAS;
  std::string TIER_ICON;
  std::string LEVEL_ICON;
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "NEXT_ID", NEXT_ID);
    column(5, "TIER_SCORE", TIER_SCORE);
    column(6, "REWARD_ITEMS", REWARD_ITEMS);
    column(7, "LEVEL_PRICE", LEVEL_PRICE);
    column(8, "ATLAS", ATLAS);
    column(9, "TIER_ICON", TIER_ICON);
    column(10, "LEVEL_ICON", LEVEL_ICON);
    column(11, "COMMENT", COMMENT);
  }
};
using DICT_RANK_TIER = TableHolder<RANK_TIER_DATA>;

/// A stop on the race track.
struct LEVEL_ACTIVITYREWARD_DATA {
  static constexpr std::string_view kTable = "LEVEL_ACTIVITYREWARD";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  int NEXT_ID = 0;
  int REWARD_CHEST = 0;      // a REWARD_CHEST row
  List<int> REWARD_SKIN;     // [skin], or [0] for none
  int ACTIVE_COINCOUNT = 0;  // race coins needed
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "NEXT_ID", NEXT_ID);
    column(5, "REWARD_CHEST", REWARD_CHEST);
    column(6, "REWARD_SKIN", REWARD_SKIN);
    column(7, "ACTIVE_COINCOUNT", ACTIVE_COINCOUNT);
    column(8, "COMMENT", COMMENT);
  }
};
using DICT_LEVEL_ACTIVITYREWARD = TableHolder<LEVEL_ACTIVITYREWARD_DATA>;

/// A skin offered for match score and videos.
struct LEVEL_ADSKIN_DATA {
  static constexpr std::string_view kTable = "LEVEL_ADSKIN";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  int NEXT_ID = 0;
  int BUY_TYPE = 0;
  int WATCH_ADS_COUNT = 0;
  int SCORE = 0;          // summed over matches
  List<int> REWARD_SKIN;  // [skin]
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "NEXT_ID", NEXT_ID);
    column(5, "BUY_TYPE", BUY_TYPE);
    column(6, "WATCH_ADS_COUNT", WATCH_ADS_COUNT);
    column(7, "SCORE", SCORE);
    column(8, "REWARD_SKIN", REWARD_SKIN);
    column(9, "COMMENT", COMMENT);
  }
};
using DICT_LEVEL_ADSKIN = TableHolder<LEVEL_ADSKIN_DATA>;

/// A rival's flag. Never loaded.
struct RANK_COUNTRY_DATA : PictureRecord {
  static constexpr std::string_view kTable = "RANK_COUNTRY";
};
