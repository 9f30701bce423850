#pragma once

#include "data/boost_tables.h"
#include "data/food_tables.h"
#include "data/item_tables.h"
#include "data/lottery_tables.h"
#include "data/mode_tables.h"
#include "data/progress_tables.h"
#include "data/rank_tables.h"
#include "data/reward_tables.h"
#include "data/room_tables.h"
#include "data/shop_tables.h"
#include "data/snake_tables.h"

/// A set of tables, named by their records.
template <class... Records>
struct TableSet {
  /// Calls `visit` with a blank record of each.
  /// Unreached: the game never runs this.
  static void ForEach(auto&& visit) { (visit(Records{}), ...); }
};

/// The tables that have a holder, and a source in content/tables.
using LoadedTables =
    TableSet<ACHIEVEMENT_DATA, AREA_DECORATION_DATA, AREA_ROOM_DATA, DAILYADS_DATA, FOOD_DATA, FOODSIZE_LEVEL_DATA,
             FOOD_TYPE_DATA, IAP_DATA, ITEMS_DATA, ITEMS_BOOST_DATA, ITEMS_BOOST_LEVEL_DATA, LEVEL_DATA, LEVELBG_DATA,
             LEVEL_ACTIVITYRANK_DATA, LEVEL_ACTIVITYREWARD_DATA, LEVEL_ADSKIN_DATA, LEVEL_RANK_DATA, LEVEL_TYPE_DATA,
             ONLINEREWARD_DATA, PHARAOHTREASURE_DATA, PLAYER_LEVEL_DATA, PLAYER_PHOTO_DATA, PRIZEWHEEL_DATA, RANK_DATA,
             RANK_NAME_DATA, RANK_TIER_DATA, REWARD_CHEST_DATA, SCOREBONUS_DATA, SHOP_DISCOUNTPACK_DATA,
             SHOP_ITEMS_DATA, SHOP_ITEMSPACK_DATA, SHOP_PROMOTION_DATA, SIGNIN_DATA, SLOTS_ITEMS_DATA,
             SLOTS_REWARD_DATA, SNAKE_DATA, SNAKEBODY_DATA, SNAKELENGTH_LEVEL_DATA, SNAKEWIDTH_LEVEL_DATA,
             SNAKE_AI_DATA, STARTERCHALLENGE_DATA, SYSTEM_DATA>;

/// The tables that the file format knows but the game never opens.
using UnloadedTables =
    TableSet<AREA_DECORATIONCONTENT_DATA, AREA_DIALOGUE_DATA, ITEMS_TYPE_DATA, LEVEL_SYSTEM_DATA, MASTERPOINT_DATA,
             RANK_COUNTRY_DATA, SHOP_BUYTYPE_DATA, SHOP_SPECIALPACK_DATA, SHOP_TYPE_DATA, SNAKEBODY_TYPE_DATA>;
