// The holders are compiled here, once, so that the code that reads rows never sees the codec.

#include <fmt/format.h>

#include "data/all_tables.h"
#include "data/data_loader.h"
#include "engine/app/app.h"

namespace {

/// The outcome of a table's one load. A failure is kept too, so the file is neither read nor reported again.
template <class Record>
struct LoadedTable {
  // The load runs as this member is initialised, so creating the object is what reads the table.
  // An empty optional is the kept failure.
  std::optional<Table<Record>> table = DataLoader::Load<Record>();
};

// For a table that is absent as a whole, where ThrowMissingRow is for one row. For SNAKE the text
// names Data/SNAKE.
[[noreturn]] void ThrowNotLoaded(std::string_view table) {
  throw std::runtime_error(fmt::format("the table file Data/{} is missing or cannot be read", table));
}

}  // namespace

// Since this body is visible only here, a record type without an instantiation below still
// compiles where Para() is called, but fails to link.
template <class Record>
const Table<Record>& TableHolder<Record>::Para() {
  // Bound by reference, because the function returns a reference into this optional; a copy would
  // be gone on return and leave callers with a dangling row.
  const auto& table = App::Get<LoadedTable<Record>>().table;
  // Tested on each call, not just the first, so the dereference below never meets an empty
  // optional.
  if (!table) ThrowNotLoaded(Record::kTable);
  return *table;
}

// Each line makes the compiler emit Para() for one record. A new table that is to be read needs
// its own line here, and its record must be defined by then through the headers above.
template struct TableHolder<ACHIEVEMENT_DATA>;
template struct TableHolder<AREA_DECORATION_DATA>;
template struct TableHolder<AREA_ROOM_DATA>;
template struct TableHolder<DAILYADS_DATA>;
template struct TableHolder<FOOD_DATA>;
template struct TableHolder<FOODSIZE_LEVEL_DATA>;
template struct TableHolder<FOOD_TYPE_DATA>;
template struct TableHolder<IAP_DATA>;
template struct TableHolder<ITEMS_DATA>;
template struct TableHolder<ITEMS_BOOST_DATA>;
template struct TableHolder<ITEMS_BOOST_LEVEL_DATA>;
template struct TableHolder<LEVEL_DATA>;
template struct TableHolder<LEVELBG_DATA>;
template struct TableHolder<LEVEL_ACTIVITYRANK_DATA>;
template struct TableHolder<LEVEL_ACTIVITYREWARD_DATA>;
template struct TableHolder<LEVEL_ADSKIN_DATA>;
template struct TableHolder<LEVEL_RANK_DATA>;
template struct TableHolder<LEVEL_TYPE_DATA>;
template struct TableHolder<ONLINEREWARD_DATA>;
template struct TableHolder<PHARAOHTREASURE_DATA>;
template struct TableHolder<PLAYER_LEVEL_DATA>;
template struct TableHolder<PLAYER_PHOTO_DATA>;
template struct TableHolder<PRIZEWHEEL_DATA>;
template struct TableHolder<RANK_DATA>;
template struct TableHolder<RANK_NAME_DATA>;
template struct TableHolder<RANK_TIER_DATA>;
template struct TableHolder<REWARD_CHEST_DATA>;
template struct TableHolder<SCOREBONUS_DATA>;
template struct TableHolder<SHOP_DISCOUNTPACK_DATA>;
template struct TableHolder<SHOP_ITEMS_DATA>;
template struct TableHolder<SHOP_ITEMSPACK_DATA>;
template struct TableHolder<SHOP_PROMOTION_DATA>;
template struct TableHolder<SIGNIN_DATA>;
template struct TableHolder<SLOTS_ITEMS_DATA>;
template struct TableHolder<SLOTS_REWARD_DATA>;
template struct TableHolder<SNAKE_DATA>;
template struct TableHolder<SNAKEBODY_DATA>;
template struct TableHolder<SNAKELENGTH_LEVEL_DATA>;
template struct TableHolder<SNAKEWIDTH_LEVEL_DATA>;
template struct TableHolder<SNAKE_AI_DATA>;
template struct TableHolder<STARTERCHALLENGE_DATA>;
template struct TableHolder<SYSTEM_DATA>;
