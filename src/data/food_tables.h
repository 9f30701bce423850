/*
 * Declares the rows of the food tables and how their fields map to columns. Each row type names
 * its table in kTable and passes its fields by reference to a visitor in Columns, so one list
 * serves both reading and writing. The TableHolder aliases give the game its access to the rows.
 */
#pragma once

#include "data/table.h"

/// A kind of food.
struct FOOD_DATA {
  static constexpr std::string_view kTable = "FOOD";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  std::string ATLAS;
  std::string ICON;
  List<int> INIT_SCORE;  // [unused, score]
  float INIT_SIZE = 0;   // scale
  std::string COMMENT;

  // The number ties a field to the file. A field whose number is not listed is skipped without an
  // error, so a changed number would lose the data silently.
  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "ATLAS", ATLAS);
    column(5, "ICON", ICON);
    column(6, "INIT_SCORE", INIT_SCORE);
    column(7, "INIT_SIZE", INIT_SIZE);
    column(8, "COMMENT", COMMENT);
  }
};
using DICT_FOOD = TableHolder<FOOD_DATA>;

/// A set of foods, from which a mode draws.
struct FOOD_TYPE_DATA {
  static constexpr std::string_view kTable = "FOOD_TYPE";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  std::string ATLAS;
  std::string ICON;
  List<int> FOOD_ID;
  std::string COMMENT;

  // Numbers count within one table: 6 is FOOD_ID here but INIT_SCORE in FOOD_DATA.
  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "ATLAS", ATLAS);
    column(5, "ICON", ICON);
    column(6, "FOOD_ID", FOOD_ID);
    column(7, "COMMENT", COMMENT);
  }
};
using DICT_FOOD_TYPE = TableHolder<FOOD_TYPE_DATA>;

/// A step in the chain that makes a dead snake's richer drops larger.
struct FOODSIZE_LEVEL_DATA {
  static constexpr std::string_view kTable = "FOODSIZE_LEVEL";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  int NEXT_ID = 0;
  List<int> UPGRADE_SCORE;  // [unused, drop score]
  float ADD_SIZE = 0;
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "NEXT_ID", NEXT_ID);
    column(5, "UPGRADE_SCORE", UPGRADE_SCORE);
    column(6, "ADD_SIZE", ADD_SIZE);
    column(7, "COMMENT", COMMENT);
  }
};
using DICT_FOODSIZE_LEVEL = TableHolder<FOODSIZE_LEVEL_DATA>;
