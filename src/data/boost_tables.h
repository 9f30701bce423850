#pragma once

#include "data/table.h"

/// A timed boost. Each reads only its own effect column.
struct ITEMS_BOOST_DATA {
  static constexpr std::string_view kTable = "ITEMS_BOOST";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  int TAKE = 0;
  float KEN = 0;           // vision: view size
  float ROTATE_STEP = 0;   // mobility: degrees a physics step
  float MAGNET_RANGE = 0;  // magnet: the mouth's radius
  float SPEED_MUL = 0;     // accelerate
  float SCORE_MUL = 0;     // multiplier
  float TIME = 0;          // seconds
  int FIRST_LEVEL_ID = 0;  // an ITEMS_BOOST_LEVEL row
  int ITEMS_ID = 0;        // the ITEMS row that lends its icon
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "TAKE", TAKE);
    column(5, "KEN", KEN);
    column(6, "ROTATE_STEP", ROTATE_STEP);
    column(7, "MAGNET_RANGE", MAGNET_RANGE);
    column(8, "SPEED_MUL", SPEED_MUL);
    column(9, "SCORE_MUL", SCORE_MUL);
    column(10, "TIME", TIME);
    column(11, "FIRST_LEVEL_ID", FIRST_LEVEL_ID);
    column(12, "ITEMS_ID", ITEMS_ID);
    column(13, "COMMENT", COMMENT);
  }
};
using DICT_ITEMS_BOOST = TableHolder<ITEMS_BOOST_DATA>;

/// An upgrade level of a boost; `ID` % 100 is its number.
struct ITEMS_BOOST_LEVEL_DATA {
  static constexpr std::string_view kTable = "ITEMS_BOOST_LEVEL";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  int NEXT_ID = 0;
  List<int> UPGRADE_PRICE;  // [item, coins to reach this level]
  float ADD_TIME = 0;       // seconds
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "NEXT_ID", NEXT_ID);
    column(5, "UPGRADE_PRICE", UPGRADE_PRICE);
    column(6, "ADD_TIME", ADD_TIME);
    column(7, "COMMENT", COMMENT);
  }
};
using DICT_ITEMS_BOOST_LEVEL = TableHolder<ITEMS_BOOST_LEVEL_DATA>;
