#pragma once

#include <string>

#include "engine/core/ordered_map.h"

/// The names that analytics reports use for table ids. `map[id]` throws for an id without a name.
struct GameConsts2TrackConsts {
  using Names = OrderedMap<int, std::string>;

  /// LEVEL_TYPE rows.
  static const Names GameModeID2Track;
  /// The coin and the props among the ITEMS rows.
  static const Names GameItem2Track;
  /// The five ITEMS_BOOST rows that can be upgraded, and the placements of their videos.
  static const Names GameSkill2Track;
  static const Names GameSkill2Adpalcemenet;

  /// The name of any ITEMS row.
  static std::string Item2Name(int itemID);
  static std::string IAP2PackageName(int iapID);
  static std::string SKIN2Name(int skinID);
};
