// What the game takes for granted about the rows in content/tables. Looking up a missing row or reading past the end
// of a list throws, and so fails the test, just as it would end a callback in the game.

#include <numeric>
#include <set>

#include "data/all_tables.h"
#include "data/codec/column.h"
#include "data/level_rows.h"
#include "engine/core/date_time.h"
#include "support/engine_test.h"

using testing::Each;
using testing::ElementsAre;
using testing::Gt;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

namespace {

using ShippedTables = EngineTest;

constexpr int kCoin = 2010101;
// The TYPE that ExpectGoods demands of each item in a reward list.
constexpr int kDeliverableItemType = 2010100;
// This and the next are entries that a mode may list in LEVEL_SYSTEM.
constexpr int kLiveRankingPart = 3;
constexpr int kSafeZonePart = 10;
// Matched against a pack's DESCRIPTION. Just one pack may carry it, or the searches for that pack
// would be ambiguous.
constexpr std::string_view kNewcomerMark = "新手礼包";

// IdRun(4070100, 5, 100) gives 4070100, 4070200 and so on up to 4070500.
List<int> IdRun(int first, int count, int step = 1) {
  List<int> ids;
  for (int i = 0; i < count; ++i) ids.push_back(first + i * step);
  return ids;
}

/// The ids of a list of (id, count) pairs. A lone 0 stands for no pairs.
List<int> IdsOf(const List<int>& pairs) {
  List<int> ids;
  if (pairs == List<int>{0}) return ids;
  // {2010101, 50, 2020101, 1} gives {2010101, 2020101}. A list of odd length other than the lone 0
  // throws at its last id, which has no count.
  for (int i = 0; i < pairs.Count(); i += 2) {
    EXPECT_GT(pairs[i + 1], 0) << "the count of " << pairs[i];
    ids.push_back(pairs[i]);
  }
  return ids;
}

// Goes by the rows of the skin table, so counts, zeros and ordinary items are all turned down.
bool IsSkin(int id) { return DICT_SNAKE::Para().Contains(id); }

/// Each pair names a different item that a reward list can deliver.
void ExpectGoods(const List<int>& pairs) {
  const List<int> ids = IdsOf(pairs);
  // A set drops repeats, so the sizes differ if an id is listed twice.
  EXPECT_THAT(std::set(ids.begin(), ids.end()), SizeIs(ids.size()));
  // The lookup throws for an id that has no ITEMS row, so a skin or a chest in the list fails here
  // as well.
  for (const int id : ids) EXPECT_EQ(DICT_ITEMS::Para()[id].TYPE, kDeliverableItemType) << id;
}

// The two ends may be equal, which makes the range a fixed value.
void ExpectRange(const auto& range) { EXPECT_LE(range[0], range[1]); }

/// The ids from `first` along NEXT_ID; it gives up on a chain that loops.
template <class Record>
List<int> Chain(const Table<Record>& table, int first) {
  List<int> ids;
  // The limit lets a looping chain grow to one id more than the table has rows, so it can't equal
  // the table's keys: a loop in a table of three rows stops at four ids. A NEXT_ID that names no
  // row throws.
  for (int id = first; id != 0 && ids.Count() <= table.Count(); id = table[id].NEXT_ID) ids.push_back(id);
  return ids;
}

/// One chain from `first` passes every row, in file order, and `measure` rises along it.
template <class Record>
void ExpectRisingChain(const Table<Record>& table, int first, auto measure) {
  SCOPED_TRACE(Record::kTable);
  const List<int> ids = Chain(table, first);
  // A row that the chain misses, a loop or a row out of file order all show up as a difference
  // here.
  EXPECT_EQ(ids, table.Keys());
  for (int i = 1; i < ids.Count(); ++i) {
    // Equal neighbours fail too. std::invoke lets the measure be either a lambda or a pointer to a
    // member.
    EXPECT_LT(std::invoke(measure, table[ids[i - 1]]), std::invoke(measure, table[ids[i]])) << ids[i];
  }
}

/// Calls `check` with each row, naming the row in any failure.
template <class Record>
void ForEachRow(const Table<Record>& table, auto check) {
  for (const Record& row : table) {
    SCOPED_TRACE(fmt::format("{} {}", Record::kTable, row.ID));
    // An exception is reported as a failure of this row, and the rows after it are still checked.
    EXPECT_NO_THROW(check(row));
  }
}

void ExpectSpritesExist(const std::vector<Column>& columns) {
  // The column is dereferenced only for a table with an ICON column, so a table without pictures
  // needs no ATLAS. One that has pictures must have it.
  const auto atlas = std::ranges::find(columns, "ATLAS", &Column::name);
  for (const Column& column : columns) {
    if (!column.name.ends_with("ICON")) continue;
    // The leading "Atlas" is cut off, so an ATLAS of "Atlas/Items" and an icon "coin" look for
    // "Items/coin.svg" under the art sources.
    const auto folder = std::filesystem::path(*std::get<std::string*>(atlas->value)).lexically_relative("Atlas");
    const auto drawing = WIGGLOR_ART_SOURCES / folder / (*std::get<std::string*>(column.value) + ".svg");
    EXPECT_TRUE(std::filesystem::exists(drawing)) << drawing;
  }
}

TEST_F(ShippedTables, KeysAreIdsAndSpritesExist) {
  // The picture columns of these tables are never read.
  const List<std::string_view> unillustrated = {"LEVEL", "LEVEL_TYPE", "FOOD_TYPE"};
  LoadedTables::ForEach([&]<class Record>(Record) {
    const Table<Record>& table = TableHolder<Record>::Para();
    for (const int key : table.Keys()) {
      // A copy, because the columns reach the row's values through pointers that aren't const.
      Record row = table[key];
      EXPECT_EQ(row.ID, key) << Record::kTable;
      if (!unillustrated.Contains(Record::kTable)) ExpectSpritesExist(ColumnsOf(row));
    }
  });
}

TEST_F(ShippedTables, IdsThatTheCodeNamesExist) {
  // The equalities here fix the whole list of ids and its order, so adding a row to one of these
  // tables fails as surely as removing one. The superset checks further down leave room for more
  // rows.
  EXPECT_EQ(DICT_LEVEL_TYPE::Para().Keys(), IdRun(3020101, 6));
  EXPECT_EQ(DICT_SYSTEM::Para().Keys(), IdRun(1040001, 11));
  EXPECT_EQ(DICT_SIGNIN::Para().Keys(), IdRun(8040101, 7));
  EXPECT_EQ(DICT_RANK_TIER::Para().Keys(), IdRun(6010101, 5));
  EXPECT_EQ(DICT_ITEMS_BOOST::Para().Keys(), IdRun(4070100, 5, 100));
  EXPECT_EQ(DICT_FOOD_TYPE::Para().Keys(), IdRun(4010100, 5, 100));
  EXPECT_THAT(DICT_SNAKE::Para().Keys(), IsSupersetOf({4020101, 4020301, 4020404, 4020407, 4020501}));
  EXPECT_THAT(DICT_IAP::Para().Keys(), IsSupersetOf({70101, 70102, 70103, 70104, 70105, 70201, 7050101, 7050102}));
  for (const List<int>& items : {IdRun(2010101, 5), IdRun(2020101, 8), IdRun(2030101, 3), IdRun(9999, 1)}) {
    EXPECT_THAT(DICT_ITEMS::Para().Keys(), IsSupersetOf(items));
  }
  // These tables are numbered from 1 without gaps, whatever their length.
  for (const List<int>& ids : {DICT_LEVELBG::Para().Keys(), DICT_PLAYER_LEVEL::Para().Keys(),
                               DICT_PLAYER_PHOTO::Para().Keys(), DICT_RANK_NAME::Para().Keys()}) {
    EXPECT_EQ(ids, IdRun(1, ids.Count()));
  }
  EXPECT_TRUE(DICT_SLOTS_REWARD::Para().Contains(8053008));
  // One row, no more and no fewer, must be marked in each of these three tables.
  EXPECT_EQ(std::ranges::count(DICT_LEVELBG::Para(), 1, &LEVELBG_DATA::TYPE), 1);
  EXPECT_EQ(std::ranges::count(DICT_PLAYER_PHOTO::Para(), 1, &PLAYER_PHOTO_DATA::INITIAL), 1);
  EXPECT_EQ(std::ranges::count(DICT_IAP::Para(), kNewcomerMark, &IAP_DATA::DESCRIPTION), 1);
}

TEST_F(ShippedTables, OnlyATierThatAPromotionReachesPaysAReward) {
  ForEachRow(DICT_RANK_TIER::Para(), [](const RANK_TIER_DATA& tier) {
    // A tier counts as reached when another row names it as NEXT_ID. The tiers form one chain, so
    // the first pays nothing and each of the rest pays a single pair of item and count.
    const bool reached = std::ranges::count(DICT_RANK_TIER::Para(), tier.ID, &RANK_TIER_DATA::NEXT_ID) > 0;
    EXPECT_EQ(tier.REWARD_ITEMS.Count(), reached ? 2 : 0) << tier.ID;
  });
}

TEST_F(ShippedTables, TheFirstLevelIsTheArena) {
  EXPECT_EQ(LevelRows().Find(3010101).value().scene, "Arena");
  // An unknown id must give an empty result and not throw.
  EXPECT_FALSE(LevelRows().Find(1));
}

TEST_F(ShippedTables, ChainsRiseAndEnd) {
  // Climbs by the second number of UPGRADE_SCORE. The three tables of steps share this lambda,
  // since each has that column.
  const auto score = [](const auto& step) { return step.UPGRADE_SCORE[1]; };
  ExpectRisingChain(DICT_SNAKELENGTH_LEVEL::Para(), 1, score);
  ExpectRisingChain(DICT_SNAKEWIDTH_LEVEL::Para(), 1, score);
  ExpectRisingChain(DICT_FOODSIZE_LEVEL::Para(), 1, score);
  ExpectRisingChain(DICT_LEVEL::Para(), 3010101, &LEVEL_DATA::INDEX);
  ExpectRisingChain(DICT_LEVEL_ADSKIN::Para(), 8010101, &LEVEL_ADSKIN_DATA::SCORE);
  ExpectRisingChain(DICT_SCOREBONUS::Para(), 8020101, &SCOREBONUS_DATA::SCORE_MUL);
  ExpectRisingChain(DICT_STARTERCHALLENGE::Para(), 8030101, &STARTERCHALLENGE_DATA::WATCH_ADS_COUNT);
  // The first id is read from the table, so this chain may start at any number but must start at
  // the first row.
  ExpectRisingChain(DICT_ONLINEREWARD::Para(), DICT_ONLINEREWARD::Para().Keys()[0], &ONLINEREWARD_DATA::CD);
  ExpectRisingChain(DICT_RANK_TIER::Para(), 6010101, [](const auto& tier) { return tier.TIER_SCORE[1]; });

  ForEachRow(DICT_ITEMS_BOOST::Para(), [](const ITEMS_BOOST_DATA& boost) {
    EXPECT_TRUE(DICT_ITEMS::Para().Contains(boost.ITEMS_ID));
    const List<int> levels = Chain(DICT_ITEMS_BOOST_LEVEL::Para(), boost.FIRST_LEVEL_ID);
    // The ids must run from 01 to 10 in their last two digits: a first id of 4080101 gives 4080101
    // to 4080110, while one of 4080102 would fail. UIPropUpgradeItem depends on this, as it takes
    // the level from id % 100 and draws it out of ten.
    EXPECT_EQ(levels, IdRun(boost.FIRST_LEVEL_ID / 100 * 100 + 1, 10));
    // Starts at the second level, because the first is not bought and needs no price.
    for (int i = 1; i < levels.Count(); ++i) EXPECT_GT(DICT_ITEMS_BOOST_LEVEL::Para()[levels[i]].UPGRADE_PRICE[1], 0);
  });
  ForEachRow(DICT_AREA_ROOM::Para(), [](const AREA_ROOM_DATA& room) {
    ExpectGoods(room.REWARD_ITEMS);
    EXPECT_NE(DICT_AREA_DECORATION::Para()[room.ID + 1].INITIAL, 0);
    // A room's decorations are found from its own id plus one, and their chain must list the same
    // ids in the same order as DECORATIONS.
    EXPECT_EQ(Chain(DICT_AREA_DECORATION::Para(), room.ID + 1), room.DECORATIONS);
  });
}

TEST_F(ShippedTables, EveryModeCanBePlayedAndPaid) {
  const float boostSpeed = DICT_ITEMS_BOOST::Para()[4070400].SPEED_MUL;
  ForEachRow(DICT_LEVEL_TYPE::Para(), [&](const LEVEL_TYPE_DATA& mode) {
    EXPECT_TRUE(DICT_FOOD_TYPE::Para().Contains(mode.FOOD_ID));
    // The mode's coin must convert into the same item that the mode pays as its initial reward, at
    // a rate above zero.
    EXPECT_THAT(DICT_ITEMS::Para()[mode.COIN].CURRENCY_VALUE, ElementsAre(mode.INITIAL_REWARD[0], Gt(0)));
    // The chances divide the scores between them, so there is one score more than there are
    // chances.
    EXPECT_THAT(mode.AI_SCORE, SizeIs(mode.TOP_SCORE_CHANCE.size() + 1));
    EXPECT_THAT((List<float>{mode.LEVEL_SCORE_MUL, mode.LEVEL_SPEED_MUL}), Each(Gt(0)));
    EXPECT_THAT((List<List<int>>{mode.INITIAL_REWARD, mode.EXREA_REWARD_OPEN, mode.EXREA_LEVELRANK_REWARD,
                                 mode.EXREA_KILL_REWARD}),
                Each(SizeIs(2)));
    // A mode without the live ranking has no place of its own to pay for, so the first number of
    // its opening reward must be 0.
    EXPECT_TRUE(mode.LEVEL_SYSTEM.Contains(kLiveRankingPart) || mode.EXREA_REWARD_OPEN[0] == 0)
        << "would pay for the previous match's place";
    EXPECT_EQ(mode.LEVEL_SYSTEM.Contains(kSafeZonePart), mode.ID == 3020105);

    // Takes the fastest of the rivals' profile and all skins, so the limit holds for whoever is in
    // the match. With a boost of 1.5 and a mode factor of 1, a speed of 20 gives 0.5 and passes,
    // while 40 gives exactly 1 and fails.
    float fastest = DICT_SNAKE_AI::Para()[mode.SNAKE_DATA].SPEED_UP;
    for (const SNAKE_DATA& skin : DICT_SNAKE::Para()) fastest = std::max(fastest, skin.SPEED_UP);
    EXPECT_LT(fastest * boostSpeed * mode.LEVEL_SPEED_MUL / 60, 1) << "bodies would stretch";
  });

  const auto& modes = DICT_LEVEL_TYPE::Para();
  for (const int id : {3020101, 3020103, 3020106}) EXPECT_THAT(modes[id].AD_BIGSNAKE, SizeIs(2));
  EXPECT_EQ(modes[3020103].AI_MAX_COUNT % 3, 0);
  // Sorted from high to low; equal neighbours are allowed.
  EXPECT_TRUE(std::ranges::is_sorted(modes[3020105].RANK_ALIVE_TIER, std::greater()));
  EXPECT_THAT(modes[3020105].RANK_ALIVE_REWAED, Not(IsEmpty()));
  EXPECT_THAT(modes[3020105].RANK_KILL_REWARD, SizeIs(2));
  // The unlock level is written in two tables, and they must agree.
  EXPECT_EQ(modes[3020105].UNLOCK_LEVEL, DICT_SYSTEM::Para()[1040005].UNLOCK_GAMES);
  EXPECT_TRUE(DateTime::Parse(modes[3020106].UNLOCK_TIME));
}

TEST_F(ShippedTables, SnakesFoodAndRivalsAreComplete) {
  ForEachRow(DICT_SNAKE::Para(), [](const SNAKE_DATA& skin) {
    // The first part of the head, body and tail must be a real id. An empty list throws at [0].
    EXPECT_THAT((List<int>{skin.SNAKE_HEAD[0], skin.SNAKE_BODY[0], skin.SNAKE_TAIL[0]}), Each(Gt(0)));
    for (const List<int>& parts : {skin.SNAKE_HEAD, skin.SNAKE_BODY, skin.SNAKE_TAIL}) {
      for (const int id : parts) {
        const SNAKEBODY_DATA& part = DICT_SNAKEBODY::Para()[id];
        EXPECT_TRUE(part.SHOW_MUL > 0 && part.UI_SKEW.Count() == 2 && part.PREFAB_SKEW.Count() == 2) << id;
      }
    }
    EXPECT_THAT((List<float>{skin.SPEED, skin.TURN_SPEED, skin.BODY_INTERVAL, skin.INIT_FOOD_RANGE}), Each(Gt(0)));
  });
  ForEachRow(DICT_SNAKE_AI::Para(), [](const SNAKE_AI_DATA& profile) {
    // Counts and chances are matched by position, so the lists must be equally long.
    EXPECT_THAT(profile.AVOID_COUNT, SizeIs(profile.AVOID_CHANCE.size()));
    EXPECT_THAT(profile.TURN_ANGLE, Not(IsEmpty()));
    for (const List<int>& range : {profile.SPEED_TIME, profile.SPEEDUP_TIME, profile.WALK_TIME}) ExpectRange(range);
  });
  ForEachRow(DICT_FOOD_TYPE::Para(), [](const FOOD_TYPE_DATA& set) {
    EXPECT_THAT(set.FOOD_ID, Not(IsEmpty()));
    for (const int id : set.FOOD_ID) EXPECT_GT(DICT_FOOD::Para()[id].INIT_SCORE[1], 0);
  });

  // Shared by the two tables of rivals whose scores rise live. The lowest starting score has to be
  // above zero.
  const auto expectLiveRival = [](const auto& rival) {
    EXPECT_GT(rival.SCORE[0], 0) << "the player must start last";
    ExpectRange(rival.SCORE);
    ExpectRange(rival.RISE_TIME);
    ExpectRange(rival.RISE);
  };
  ForEachRow(DICT_LEVEL_RANK::Para(), expectLiveRival);
  ForEachRow(DICT_LEVEL_ACTIVITYRANK::Para(), expectLiveRival);
  ForEachRow(DICT_RANK::Para(), [](const RANK_DATA& rival) {
    EXPECT_GE(rival.RISE_TIME[0], 1);
    for (const auto& range : {rival.RANK_SCORE, rival.RISE_TIME, rival.RISE, rival.KILL_COUNT, rival.LEVEL}) {
      ExpectRange(range);
    }
  });
  ForEachRow(DICT_RANK_NAME::Para(), [](const RANK_NAME_DATA& row) {
    // The whole name must match: one to twelve plain letters or digits, with no spaces.
    EXPECT_THAT(row.ENGLISH_NAME, testing::MatchesRegex("[A-Za-z0-9]{1,12}"));
  });
  // Enough names for the longest list of rivals, so that none has to be used twice.
  EXPECT_GE(DICT_RANK_NAME::Para().Count(), std::max({DICT_RANK::Para().Count(), DICT_LEVEL_RANK::Para().Count(),
                                                      DICT_LEVEL_ACTIVITYRANK::Para().Count()}));
}

/// Every skin that something gives away, once for each source.
List<int> PrizeSkins() {
  List<int> skins;
  // Whole reward lists can be passed in, as the filter drops counts and ordinary items. Repeats
  // are kept on purpose: they show that a skin has two sources.
  const auto collect = [&](const List<int>& ids) { std::ranges::copy_if(ids, std::back_inserter(skins), IsSkin); };
  // One wheel is enough, because LotteriesAddUp demands the same skins on both. Collecting from
  // each would count them twice.
  collect(DICT_PRIZEWHEEL::Para().begin()->REWARD_SKIN);
  for (const auto& day : DICT_SIGNIN::Para()) collect(day.RANDOM_REWARD);
  for (const auto& step : DICT_STARTERCHALLENGE::Para()) collect(step.REWARD_SKIN);
  // Only the first number is the skin's id here.
  for (const auto& stop : DICT_LEVEL_ACTIVITYREWARD::Para()) collect({stop.REWARD_SKIN[0]});
  for (const auto& offer : DICT_LEVEL_ADSKIN::Para()) collect({offer.REWARD_SKIN[0]});
  for (const auto& pack : DICT_IAP::Para()) {
    if (pack.DESCRIPTION == kNewcomerMark) collect(pack.REWARD_ITEMS);
  }
  return skins;
}

TEST_F(ShippedTables, EverySkinHasOneSource) {
  List<int> skinsToWin;
  ForEachRow(DICT_SNAKE::Para(), [&](const SNAKE_DATA& skin) {
    const auto unlock = static_cast<SnakeUnlockType>(skin.UNLOCK_TYPE);
    const auto isSoldFor = [&](ShopSnakeSkinBuyType way) { return skin.BUY_TYPE.Contains(static_cast<int>(way)); };
    // The unlock types after Shop are those that are won, not bought or owned from the start.
    if (unlock > SnakeUnlockType::Shop) skinsToWin.push_back(skin.ID);
    EXPECT_FALSE(DICT_ITEMS::Para().Contains(skin.ID));
    EXPECT_TRUE(IsSkinId(skin.ID)) << skin.ID;
    EXPECT_EQ(unlock == SnakeUnlockType::Init, skin.ID == 4020101);
    // A skin sold in the shop must list a way to buy it, and any other skin must list none. The
    // next lines tie each way to its own price column, so that a price can't stand without its way
    // or a way without its price.
    EXPECT_EQ(unlock == SnakeUnlockType::Shop, !skin.BUY_TYPE.empty());
    EXPECT_EQ(isSoldFor(ShopSnakeSkinBuyType::Coin), skin.PRICE_COIN > 0);
    EXPECT_EQ(isSoldFor(ShopSnakeSkinBuyType::Ad), skin.ADS_TIME > 0);
    EXPECT_EQ(skin.WATCH_ADS_COUNT, skin.ADS_TIME > 0 ? 1 : 0) << "a trial plays one video";
    EXPECT_EQ(skin.IAP_ID, isSoldFor(ShopSnakeSkinBuyType::IAP) ? skin.ID : 0);
    EXPECT_TRUE(skin.IAP_ID == 0 || DICT_IAP::Para()[skin.IAP_ID].REMOVE_ADS == 0);
  });
  // Compares in any order but counts repeats. It fails for a skin that nothing gives away, for one
  // given away twice, and for a prize that is sold in the shop or owned from the start.
  EXPECT_THAT(PrizeSkins(), UnorderedElementsAreArray(skinsToWin));
}

TEST_F(ShippedTables, RewardsAndPricesNameItemsThatArrive) {
  LoadedTables::ForEach([]<class Record>(Record) {
    // Packs also hold skins and chests, and a wheel may repeat an item.
    constexpr bool kCheckedElsewhere = std::is_same_v<Record, IAP_DATA> || std::is_same_v<Record, PRIZEWHEEL_DATA>;
    // Picks the tables at compile time by whether their record has a REWARD_ITEMS member, so a new
    // table with that column is checked without a change here.
    if constexpr (!kCheckedElsewhere && requires { &Record::REWARD_ITEMS; }) {
      ForEachRow(TableHolder<Record>::Para(), [](const Record& row) { ExpectGoods(row.REWARD_ITEMS); });
    }
  });
  ForEachRow(DICT_SHOP_ITEMSPACK::Para(), [](const auto& bag) { ExpectGoods(bag.RANDOM_REWARD); });
  ForEachRow(DICT_AREA_DECORATION::Para(), [](const auto& decoration) { ExpectGoods(decoration.UNLOCK_ITEMS); });
  ForEachRow(DICT_SCOREBONUS::Para(),
             [](const auto& level) { EXPECT_THAT(level.SELL_PRICE, ElementsAre(kCoin, Gt(0))); });
  ForEachRow(DICT_SIGNIN::Para(), [](const SIGNIN_DATA& day) {
    // Comparing two truths for inequality demands exactly one of them: a day pays either fixed
    // items or a random one.
    EXPECT_NE(day.REWARD_ITEMS[0] > 0, day.RANDOM_REWARD[0] > 0);
    // The first test is needed because all_of is true for an empty list, and a lone 0 would
    // otherwise pass for a list of skins.
    EXPECT_FALSE(IsSkin(day.RANDOM_REWARD[0]) && std::ranges::all_of(IdsOf(day.RANDOM_REWARD), IsSkin))
        << "nothing is left once the skins are owned";
  });
  ForEachRow(DICT_LEVEL_ACTIVITYREWARD::Para(), [](const auto& stop) {
    EXPECT_TRUE(IdsOf(DICT_REWARD_CHEST::Para()[stop.REWARD_CHEST].REWARD_ITEMS).Contains(kCoin));
  });
  ForEachRow(DICT_IAP::Para(), [](const IAP_DATA& pack) {
    EXPECT_THAT(pack.PRICE_US_TEXT, testing::StartsWith("$"));
    const auto shop = static_cast<ShopType>(pack.SHOP_TYPE);
    // Packs of these two kinds may hold ordinary items alone. The looser check below lets the
    // others hold skins and chests as well.
    if (shop == ShopType::Diamond || shop == ShopType::SpecialofferPack) {
      EXPECT_EQ(pack.BUY_TYPE, static_cast<int>(ShopBuyType::IAP));
      ExpectGoods(pack.REWARD_ITEMS);
    }
    for (const int id : IdsOf(pack.REWARD_ITEMS)) {
      EXPECT_TRUE(DICT_ITEMS::Para().Contains(id) || IsSkin(id) || DICT_REWARD_CHEST::Para().Contains(id)) << id;
    }
  });
  ForEachRow(DICT_REWARD_CHEST::Para(), [](const REWARD_CHEST_DATA& chest) {
    EXPECT_TRUE(IsChestId(chest.ID)) << "a reward list tells a chest from an item by its id";
  });
  // The reverse of the check above: an item whose id looked like a chest's would be taken for one.
  ForEachRow(DICT_ITEMS::Para(), [](const ITEMS_DATA& item) { EXPECT_FALSE(IsChestId(item.ID)) << item.ID; });
}

TEST_F(ShippedTables, LotteriesAddUp) {
  const auto& wheels = DICT_PRIZEWHEEL::Para();
  // Stops the test at once, since the checks below compare with the first wheel.
  ASSERT_EQ(wheels.Count(), 2);
  ForEachRow(wheels, [&](const PRIZEWHEEL_DATA& wheel) {
    const size_t skins = IdsOf(wheel.REWARD_SKIN).size();
    const size_t slots = skins + IdsOf(wheel.REWARD_ITEMS).size();
    EXPECT_EQ(slots, 8u) << "the wheel is drawn with eight wedges";
    EXPECT_EQ(wheel.REWARD_SKIN, wheels.begin()->REWARD_SKIN) << "a win clears the slot on both wheels";
    EXPECT_THAT(IdsOf(wheel.REWARD_ITEMS), Each(testing::AnyOfArray(DICT_ITEMS::Para().Keys())));
    EXPECT_THAT(IdsOf(wheel.REWARD_REPLACE), SizeIs(skins));
    // Each wedge has a description, and each skin a second one for its replacement: two skins and
    // six items make eight wedges, eight chances and ten descriptions.
    EXPECT_THAT(wheel.REWARD_DESCRIPTION, SizeIs(slots + skins));
    EXPECT_THAT(wheel.CHANCE, SizeIs(slots));
    // Chances must not fall from one wedge to the next, and together they must make 1 within
    // rounding.
    EXPECT_TRUE(std::ranges::is_sorted(wheel.CHANCE));
    EXPECT_NEAR(std::accumulate(wheel.CHANCE.begin(), wheel.CHANCE.end(), 0.0), 1, 1e-5);
  });

  int thousandths = 0;
  ForEachRow(DICT_SLOTS_REWARD::Para(), [&](const SLOTS_REWARD_DATA& result) {
    // The cast cuts each chance to whole thousandths, so one of 0.0125 would add only 12 and leave
    // the sum short of 1000.
    thousandths += static_cast<int>(result.CHANCE * 1000);
    // A result with a single entry names no combination of three, so its symbols are not checked.
    if (result.PRIZE_COMBINATION.Count() == 1) return;
    EXPECT_THAT(result.PRIZE_COMBINATION, SizeIs(3));
    EXPECT_THAT(result.PRIZE_COMBINATION, Each(testing::AnyOfArray(DICT_SLOTS_ITEMS::Para().Keys())));
  });
  EXPECT_EQ(thousandths, 1000);
}

TEST_F(ShippedTables, ProgressNeverStalls) {
  int lastCost = 1;
  // The exchange returns the cost of the level before and stores this one, so the cost may stay
  // level but not drop. Starting from 1 also rules out a first level that costs nothing.
  ForEachRow(DICT_PLAYER_LEVEL::Para(),
             [&](const auto& level) { EXPECT_GE(level.EXP, std::exchange(lastCost, level.EXP)); });

  const auto& achievements = DICT_ACHIEVEMENT::Para();
  for (int type = 1; type <= static_cast<int>(AchievementType::OnlineTime); ++type) {
    // The first step of each type has an id built from the type: type 3 must have 6080301. The
    // loop takes the types to be numbered from 1 without gaps.
    EXPECT_TRUE(achievements.Contains(6080000 + type * 100 + 1)) << type;
  }
  ForEachRow(achievements, [&](const ACHIEVEMENT_DATA& step) {
    EXPECT_THAT(step.REWARD_ITEMS, SizeIs(2));
    // Each later step must ask for more than the one before it. Looking up ID - 1 throws on a gap,
    // so the steps of a type must also be numbered in a row.
    EXPECT_GT(step.DEMAND_COUNT, step.ID % 100 == 1 ? 0 : achievements[step.ID - 1].DEMAND_COUNT);
  });
}

}  // namespace

namespace {

// Stars pay for nothing but the room, so play must earn enough of them to furnish it.
TEST_F(ShippedTables, TheRoomCanBeFurnishedWithStarsThatPlayEarns) {
  constexpr int kStar = 2010103;
  const auto starsIn = [](const List<int>& items) {
    int stars = 0;
    // The bound on i + 1 makes a lone 0 count as no stars instead of throwing.
    for (size_t i = 0; i + 1 < items.size(); i += 2) stars += items[i] == kStar ? items[i + 1] : 0;
    return stars;
  };
  // Adds up what can be had once: each achievement, each starter step and each sign-in day counts
  // a single time.
  int earned = 0;
  ForEachRow(DICT_ACHIEVEMENT::Para(), [&](const auto& row) { earned += starsIn(row.REWARD_ITEMS); });
  ForEachRow(DICT_STARTERCHALLENGE::Para(), [&](const auto& row) { earned += starsIn(row.REWARD_ITEMS); });
  // A week of signing in.
  ForEachRow(DICT_SIGNIN::Para(), [&](const auto& row) { earned += starsIn(row.REWARD_ITEMS); });

  ForEachRow(DICT_AREA_ROOM::Para(), [&](const AREA_ROOM_DATA& room) {
    EXPECT_GE(room.DECORATIONS.size(), 6u);
    int price = 0;
    for (const int decoration : room.DECORATIONS) {
      const List<int>& cost = DICT_AREA_DECORATION::Para()[decoration].UNLOCK_ITEMS;
      EXPECT_THAT(cost, SizeIs(2)) << decoration;
      // The price must be in stars. One in another item would add nothing to the sum and make the
      // room look cheaper than it is.
      EXPECT_GT(starsIn(cost), 0) << decoration;
      price += starsIn(cost);
    }
    EXPECT_LE(price, earned) << room.ID;
  });
}

TEST_F(ShippedTables, ThereIsAWholeGamesWorthOfRows) {
  std::set<std::string> rivalNames;
  for (const RANK_NAME_DATA& row : DICT_RANK_NAME::Para()) rivalNames.insert(row.ENGLISH_NAME);
  EXPECT_GE(rivalNames.size(), 100u) << "names may not repeat";
  // The set drops repeats, so equal sizes mean that no two rivals share a name. The same
  // comparison is made for skins below.
  EXPECT_EQ(rivalNames.size(), DICT_RANK_NAME::Para().Count());
  EXPECT_GE(DICT_PLAYER_LEVEL::Para().Count(), 50);

  std::set<std::string> skinNames;
  for (const SNAKE_DATA& skin : DICT_SNAKE::Para()) skinNames.insert(skin.NAME);
  EXPECT_EQ(skinNames.size(), DICT_SNAKE::Para().Count()) << "every skin has a name of its own";
  EXPECT_FALSE(skinNames.contains(""));
  ForEachRow(DICT_ITEMS::Para(), [](const ITEMS_DATA& item) {
    EXPECT_THAT(item.NAME, Not(IsEmpty()));
    EXPECT_FALSE(IsSkinId(item.ID)) << "a reward list tells a skin from an item by its id";
  });

  EXPECT_THAT(DICT_SLOTS_ITEMS::Para().Keys(), SizeIs(testing::Ge(3)));
  EXPECT_THAT(DICT_SLOTS_ITEMS::Para().Keys(), Each(Gt(0)));
  EXPECT_THAT(DICT_AREA_ROOM::Para().Keys(), Not(IsEmpty()));
  EXPECT_THAT(DICT_LEVEL_ACTIVITYREWARD::Para().Keys(), Not(IsEmpty()));
  EXPECT_EQ(DICT_DAILYADS::Para().Count(), 1);
}

TEST_F(ShippedTables, ModesHaveWhatTheirRulesRead) {
  const auto& modes = DICT_LEVEL_TYPE::Para();
  ForEachRow(modes, [](const LEVEL_TYPE_DATA& mode) {
    const bool isActivity = mode.ID == 3020106;
    // The activity mode has a coin and an unlock type of its own; the other modes share theirs.
    // The two coins are checked below to convert into different items.
    EXPECT_EQ(mode.COIN, isActivity ? 2020108 : 2020106);
    EXPECT_EQ(mode.UNLOCK_TYPE, isActivity ? 2 : 1);
    EXPECT_EQ(mode.LEVEL_SYSTEM.Contains(4), mode.ID == 3020103) << "only the team mode shows the team bars";
  });
  EXPECT_THAT(DICT_ITEMS::Para()[2020106].CURRENCY_VALUE, ElementsAre(kCoin, Gt(0)));
  EXPECT_THAT(DICT_ITEMS::Para()[2020108].CURRENCY_VALUE, ElementsAre(2010105, Gt(0)));
  EXPECT_GT(modes[3020106].DURATION_TIME, 0);
  EXPECT_GT(modes[3020102].LEVEL_TIME, 0);
  EXPECT_GT(modes[3020102].AD_ADDTIME, 0);
  EXPECT_GT(modes[3020103].LEVEL_TIME, 0);
  EXPECT_GT(modes[3020103].LEVEL_MAX_SCORE, 0);
  EXPECT_GT(modes[3020104].AD_ADDFOV, 3);

  ForEachRow(DICT_SNAKE_AI::Para(), [](const SNAKE_AI_DATA& profile) {
    EXPECT_EQ(profile.SNAKE_SKIN, 3);
    EXPECT_THAT(profile.TYPE_CHANCE, SizeIs(4));
  });
  EXPECT_TRUE(DICT_SNAKE_AI::Para().Contains(4030101));
  ForEachRow(DICT_ITEMS_BOOST_LEVEL::Para(), [](const ITEMS_BOOST_LEVEL_DATA& level) {
    // A level whose id ends in 01 is where a boost starts, so its price is left unchecked. The
    // other levels must cost coins, which is what UIPropUpgradeItem charges when it reads the
    // second number of the price.
    const bool isBought = level.ID % 100 != 1;
    if (isBought) {
      EXPECT_THAT(level.UPGRADE_PRICE, ElementsAre(kCoin, Gt(0)));
    }
  });
}

TEST_F(ShippedTables, RewardsTakeTheShapesTheirScreensRead) {
  EXPECT_EQ(DICT_ITEMS::Para()[9999].INIT_COUNT, 0);
  EXPECT_GE(std::ranges::count(DICT_ITEMS::Para(), 2020000, &ITEMS_DATA::TYPE), 1);
  for (const int pass : {7050101, 7050102}) {
    // A pass is recognised by its first pair, so item 9999 has to lead the list with a count above
    // zero.
    EXPECT_EQ(DICT_IAP::Para()[pass].REWARD_ITEMS[0], 9999) << pass;
    EXPECT_GT(DICT_IAP::Para()[pass].REWARD_ITEMS[1], 0) << pass;
  }

  for (const int id : IdRun(2030101, 3)) EXPECT_THAT(DICT_ITEMS::Para()[id].SELL_PRICE, SizeIs(2)) << id;
  List<int> boostItems;
  for (const ITEMS_BOOST_DATA& boost : DICT_ITEMS_BOOST::Para()) boostItems.push_back(boost.ITEMS_ID);
  // The boosts must name their items in this very order, without a gap.
  EXPECT_EQ(boostItems, IdRun(2020101, 5));

  // The shop's own modules grant these packs on purchase; a pass or the newcomer pack among them would come twice.
  const auto isGrantedByTheShop = [](const IAP_DATA& pack) {
    const auto shop = static_cast<ShopType>(pack.SHOP_TYPE);
    return (shop == ShopType::Diamond || shop == ShopType::SpecialofferPack) &&
           pack.BUY_TYPE == static_cast<int>(ShopBuyType::IAP);
  };
  for (const int pass : {7050101, 7050102}) EXPECT_FALSE(isGrantedByTheShop(DICT_IAP::Para()[pass])) << pass;
  const auto newcomer = std::ranges::find(DICT_IAP::Para(), kNewcomerMark, &IAP_DATA::DESCRIPTION);
  // The test must stop here if the pack is missing, as the iterator is dereferenced next.
  ASSERT_NE(newcomer, DICT_IAP::Para().end());
  EXPECT_FALSE(isGrantedByTheShop(*newcomer));
  EXPECT_THAT(IdsOf(newcomer->REWARD_ITEMS), testing::Contains(testing::Truly(IsSkin)));

  ForEachRow(DICT_SNAKE::Para(), [](const SNAKE_DATA& skin) {
    if (skin.IAP_ID == 0) return;
    // The link between a skin and its pack must hold both ways: the skin names the pack, and the
    // pack names the skin.
    EXPECT_EQ(DICT_IAP::Para()[skin.IAP_ID].DISCOUNT_PACK, skin.ID);
  });
  int mostRaceCoins = 0;
  for (const auto& stop : DICT_LEVEL_ACTIVITYREWARD::Para())
    mostRaceCoins = std::max(mostRaceCoins, stop.ACTIVE_COINCOUNT);
  EXPECT_GT(mostRaceCoins, 0);
  EXPECT_EQ(DICT_PLAYER_PHOTO::Para().Count(), 7) << "the avatar list wraps at eight";

  const auto& wheels = DICT_PRIZEWHEEL::Para();
  EXPECT_THAT(wheels.Keys(), SizeIs(2));
  // The order of the rows matters: the free wheel comes first and the one for a video second.
  EXPECT_EQ(wheels.begin()->BUY_TYPE, static_cast<int>(LuckyType::Free));
  EXPECT_EQ(std::next(wheels.begin())->BUY_TYPE, static_cast<int>(LuckyType::AD));
  const List<int> wheelItems = {kCoin, 2020101, 2020102, 2020103, 2020104, 2020105, 2020107};
  ForEachRow(wheels, [&](const PRIZEWHEEL_DATA& wheel) {
    EXPECT_THAT(IdsOf(wheel.REWARD_SKIN), Each(testing::Truly(IsSkin)));
    EXPECT_THAT(IdsOf(wheel.REWARD_ITEMS), Each(testing::AnyOfArray(wheelItems))) << "the analytics names no other";
  });

  ForEachRow(DICT_SLOTS_REWARD::Para(), [](const SLOTS_REWARD_DATA& result) {
    if (result.ID == 8053008) {
      EXPECT_THAT(result.REWARD_ITEMS, IsEmpty());
    } else {
      EXPECT_THAT(result.REWARD_ITEMS, ElementsAre(kCoin, Gt(0))) << "the machine only shows coins flying";
    }
  });
  const SIGNIN_DATA& lastDay = DICT_SIGNIN::Para()[8040107];
  // The last sign-in day has the lone 0 that stands for no fixed items, so by the rule that a day
  // pays one or the other, its prize comes from RANDOM_REWARD.
  EXPECT_THAT(lastDay.REWARD_ITEMS, ElementsAre(0));
  ForEachRow(DICT_ONLINEREWARD::Para(),
             [](const auto& box) { EXPECT_LT(box.CD, 3600) << "the button shows no hours"; });
}

}  // namespace
