#pragma once

#include "data/plain_records.h"
#include "data/table.h"

/// The two lucky wheels.
enum class LuckyType { Free = 1, AD };

/// A lucky wheel. Its slots are the skins, then the items.
struct PRIZEWHEEL_DATA {
  static constexpr std::string_view kTable = "PRIZEWHEEL";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  int BUY_TYPE = 0;  // a LuckyType
  int WATCH_ADS_COUNT = 0;
  int CD = 0;                            // seconds between spins
  List<int> REWARD_SKIN;                 // (skin, count) pairs
  List<int> REWARD_ITEMS;                // (item, count) pairs
  List<float> CHANCE;                    // one a slot
  List<std::string> REWARD_DESCRIPTION;  // one a slot, then one a replacement
  List<int> REWARD_REPLACE_POS;
  List<int> REWARD_REPLACE;  // pair k takes over slot k once its skin is won
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "BUY_TYPE", BUY_TYPE);
    column(5, "WATCH_ADS_COUNT", WATCH_ADS_COUNT);
    column(6, "CD", CD);
    column(7, "REWARD_SKIN", REWARD_SKIN);
    column(8, "REWARD_ITEMS", REWARD_ITEMS);
    column(9, "CHANCE", CHANCE);
    column(10, "REWARD_DESCRIPTION", REWARD_DESCRIPTION);
    column(11, "REWARD_REPLACE_POS", REWARD_REPLACE_POS);
    column(12, "REWARD_REPLACE", REWARD_REPLACE);
    column(13, "COMMENT", COMMENT);
  }
};
using DICT_PRIZEWHEEL = TableHolder<PRIZEWHEEL_DATA>;

/// A symbol on the slot machine's reels.
struct SLOTS_ITEMS_DATA : PictureRecord {
  static constexpr std::string_view kTable = "SLOTS_ITEMS";
};
using DICT_SLOTS_ITEMS = TableHolder<SLOTS_ITEMS_DATA>;

/// A result of the slot machine.
struct SLOTS_REWARD_DATA {
  static constexpr std::string_view kTable = "SLOTS_REWARD";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  List<int> PRIZE_COMBINATION;  // three symbols, [2] for any pair, [0] for no match
  List<int> REWARD_ITEMS;       // (item, count) pairs
  float CHANCE = 0;             // a fraction of 1, drawn in thousandths
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "PRIZE_COMBINATION", PRIZE_COMBINATION);
    column(5, "REWARD_ITEMS", REWARD_ITEMS);
    column(6, "CHANCE", CHANCE);
    column(7, "COMMENT", COMMENT);
  }
};
using DICT_SLOTS_REWARD = TableHolder<SLOTS_REWARD_DATA>;
