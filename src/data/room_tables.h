#pragma once

#include "data/plain_records.h"
#include "data/table.h"

/// A room of the home.
struct AREA_ROOM_DATA {
  static constexpr std::string_view kTable = "AREA_ROOM";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  int NEXT_ID = 0;
  int UNLOCK_LEVEL = 0;
  List<int> REWARD_ITEMS;  // (item, count) pairs in the completion chest
  List<int> DECORATIONS;
  std::string PREFAB;
  std::string ATLAS;
  std::string ICON;
  std::string BG;
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "NEXT_ID", NEXT_ID);
    column(5, "UNLOCK_LEVEL", UNLOCK_LEVEL);
    column(6, "REWARD_ITEMS", REWARD_ITEMS);
    column(7, "DECORATIONS", DECORATIONS);
    column(8, "PREFAB", PREFAB);
    column(9, "ATLAS", ATLAS);
    column(10, "ICON", ICON);
    column(11, "BG", BG);
    column(12, "COMMENT", COMMENT);
  }
};
using DICT_AREA_ROOM = TableHolder<AREA_ROOM_DATA>;

/// A piece of a room that the player can do up.
struct AREA_DECORATION_DATA {
  static constexpr std::string_view kTable = "AREA_DECORATION";

  int ID = 0;
  std::string NAME;  // the tip shown while it is locked
  std::string DESCRIPTION;
  int NEXT_ID = 0;
  int INITIAL = 0;                  // not 0: open from the start; 1: a starting decoration
  List<int> INITIAL_UNLOCK_POINTS;  // opened once all starting decorations are done
  int DECORATION_FIRST_ID = 0;
  List<int> UNLOCK_ITEMS;  // the price, in (item, count) pairs
  List<int> REWARD_ITEMS;  // item ids, one of each
  std::string ATLAS;
  std::string ICON;
  List<int> DIALOGUE_ID;
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "NEXT_ID", NEXT_ID);
    column(5, "INITIAL", INITIAL);
    column(6, "INITIAL_UNLOCK_POINTS", INITIAL_UNLOCK_POINTS);
    column(7, "DECORATION_FIRST_ID", DECORATION_FIRST_ID);
    column(8, "UNLOCK_ITEMS", UNLOCK_ITEMS);
    column(9, "REWARD_ITEMS", REWARD_ITEMS);
    column(10, "ATLAS", ATLAS);
    column(11, "ICON", ICON);
    column(12, "DIALOGUE_ID", DIALOGUE_ID);
    column(13, "COMMENT", COMMENT);
  }
};
using DICT_AREA_DECORATION = TableHolder<AREA_DECORATION_DATA>;

/// A style of a decoration. Never loaded.
struct AREA_DECORATIONCONTENT_DATA : PictureRecord {
  static constexpr std::string_view kTable = "AREA_DECORATIONCONTENT";
};

/// A line of dialogue in a room. Never loaded.
struct AREA_DIALOGUE_DATA {
  static constexpr std::string_view kTable = "AREA_DIALOGUE";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  int NEXT_ID = 0;
  std::string PEOPLE_NAME;
  std::string DIALOGUE_CONTENT;
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "NEXT_ID", NEXT_ID);
    column(5, "PEOPLE_NAME", PEOPLE_NAME);
    column(6, "DIALOGUE_CONTENT", DIALOGUE_CONTENT);
    column(7, "COMMENT", COMMENT);
  }
};
