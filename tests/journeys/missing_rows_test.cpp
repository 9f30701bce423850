#include "arena/match/team_roster.h"
#include "arena/rival/snake_ai.h"
#include "data/all_tables.h"
#include "journeys/match_end_test.h"
#include "scenes/match/team_looks.h"
#include "state/activities/obj_online_reward.h"
#include "state/activities/obj_score_bouns.h"
#include "state/activities/obj_start_challenge.h"
#include "state/ads/obj_interstitial_ad.h"
#include "state/inventory/obj_bag.h"
#include "state/obj_player.h"
#include "state/progress/obj_achievement.h"
#include "support/table_cut.h"

using testing::Each;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

/// Writes the built table of `Record`, less the row of `id`, into `folder`, and gives the table's name.
template <class Record>
std::string_view WriteWithout(const std::filesystem::path& folder, int id) {
  WriteTableWithout<Record>(folder, id);
  return Record::kTable;
}

/// The records that miss a row: one that is copied into the record at its first launch is missed only by a new one,
/// and one that only a record that has played holds is missed only by that.
enum class Records { Both, New, Played };

/// One row left out, and the screen that reads it as a player opens it.
struct MissingRow {
  std::string_view name;
  std::string_view (*leaveOut)(const std::filesystem::path& folder, int id);
  int id;
  /// What every line names; by default "The table T has no row N".
  std::string_view line;
  /// The taps that open the screen.
  List<std::string_view> opens;
  List<std::string_view> shown;
  /// The part that the row fills, and nothing else, is gone.
  List<std::string_view> gone;
  /// Whether a match follows, and the way home.
  bool plays = false;
  /// Whether a new record tells of it: the arena walks the floors that there are, and only a record that has played
  /// holds a floor in its closet.
  bool toldWhenNew = true;
  /// Whether only a match tells of it, as it makes its field and its snakes.
  bool toldInMatch = false;
  Records records = Records::Both;
  /// Whether the taps claim a reward, which the bag then holds.
  bool claims = false;
};

void PrintTo(const MissingRow& row, std::ostream* out) { *out << row.name; }

/// A table that lacks a row costs the screens the part built from that row and no more: it logs one line, or at most
/// two, naming the table and the row, hands out nothing, and the hub, the picker and a match go on.
class MissingRowsTest : public MatchEndTest, public testing::WithParamInterface<std::tuple<MissingRow, bool>> {
 protected:
  /// Every count of the bag but the hearts, which come back with time, to see that nothing was handed out.
  static std::map<int, double> Bag() {
    std::map<int, double> counts;
    for (const auto& item : PlayerBag().items) {
      if (item->itemID != GameConsts::HeartID) counts[item->itemID] = item->count;
    }
    return counts;
  }

  /// A level-12 record that has shown its coin packs, the shop and the room, and played one match.
  void PlayWithEveryRow() {
    Launch(kEveryModeOpen);
    Tap("RoomEntry/Room");
    Tap("RoomLayer/Tabs/CoinsTab");
    Tap("RoomLayer/Close");
    Tap("ShopEntry/Shop");
    Tap("ShopPopUp/Close");
    Play("Endless");
    CrashIntoResult();
    Tap("Actions/Home");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }

  void PlayAndComeHome() {
    Play("Endless");
    CrashIntoResult();
    Tap("Actions/Home");
    EXPECT_TRUE(IsShown("Pages/Home/Play"));
  }

  /// Buys the score bonus level that the popup sells, with just its price in coins, and sees that it is `level`.
  void BuyTheScoreBonusLevel(const SCOREBONUS_DATA& level) {
    SetCount(GameConsts::Coin, level.SELL_PRICE[1]);
    Tap("BonusEntry/Bonus");
    EXPECT_EQ(TextAt("Actions/Buy"), fmt::format("x{}", level.SELL_PRICE[1]));
    Tap("Actions/Buy");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(GameSaver::Record().scoreBouns->level, level.ID);
  }

  TemporaryFolder m_tables;
};

TEST_P(MissingRowsTest, CostsItsOwnPartOnly) {
  const auto& [row, played] = GetParam();
  // An empty folder of tables reads as the built one, until the cut table is written.
  m_options.app.tablesFolder = m_tables.Path();
  if (played) PlayWithEveryRow();
  const std::string_view table = row.leaveOut(m_tables.Path(), row.id);
  const std::string named =
      row.line.empty() ? fmt::format("The table {} has no row {}", table, row.id) : std::string(row.line);
  const auto namesTheRow = testing::AllOf(Each(HasSubstr(named)), SizeIs(testing::Le(2)));
  const auto tellsOfTheRow = testing::AllOf(namesTheRow, SizeIs(testing::Ge(1)));
  if (played) {
    Relaunch();
  } else {
    Launch(kEveryModeOpen);
  }
  EXPECT_TRUE(IsShown("Pages/Home/Play"));

  const std::map<int, double> before = Bag();
  for (const std::string_view tap : row.opens) Tap(tap);
  for (const std::string_view path : row.shown) EXPECT_TRUE(IsShown(path)) << path;
  for (const std::string_view path : row.gone) EXPECT_FALSE(IsShown(path)) << path;
  if (!row.claims) {
    EXPECT_EQ(Bag(), before);
  }

  const List<std::string> errors = TakeErrors();
  if (row.toldInMatch || (!played && !row.toldWhenNew)) {
    EXPECT_THAT(errors, testing::IsEmpty());
  } else {
    EXPECT_THAT(errors, tellsOfTheRow);
  }

  // From a fresh launch, whose lines are told again.
  if (row.plays) {
    Relaunch();
    PlayAndComeHome();
    if (row.toldInMatch) {
      EXPECT_THAT(TakeErrors(), tellsOfTheRow);
    } else {
      EXPECT_THAT(TakeErrors(), namesTheRow);
    }
  }
}

const MissingRow kMissingRows[] = {
    {.name = "ANoAdsPack",
     .leaveOut = WriteWithout<IAP_DATA>,
     .id = 70201,
     .opens = {"ShopEntry/Shop"},
     .shown = {"LuckyBag/Free", "Offer7030101/Buy"},
     .gone = {"NoAds"},
     .plays = true},
    {.name = "ACoinPack",
     .leaveOut = WriteWithout<IAP_DATA>,
     .id = 7020101,
     .opens = {"RoomEntry/Room", "RoomLayer/Tabs/CoinsTab"},
     .shown = {"Pack7020102/Buy"},
     .gone = {"Pack7020101"},
     .records = Records::Played},
    {.name = "ASignInDay",
     .leaveOut = WriteWithout<SIGNIN_DATA>,
     .id = GameConsts::Sginin_FirstID + 2,
     .opens = {"SignInEntry/SignIn"},
     .shown = {"Day3/Day", "Day4/Count", "Claim"}},
    {.name = "AMode",
     .leaveOut = WriteWithout<LEVEL_TYPE_DATA>,
     .id = GameConsts::GameModeSpeedID,
     .opens = {"Home/Play"},
     .shown = {"Cards/Time/Play"},
     .gone = {"Cards/Speed"}},
    {.name = "TheTeamMode",
     .leaveOut = WriteWithout<LEVEL_TYPE_DATA>,
     .id = 3020103,
     .opens = {"Home/Play"},
     .shown = {"Cards/Time/Play"},
     .gone = {"Cards/Team"},
     .plays = true},
    {.name = "AChallengeLevel",
     .leaveOut = WriteWithout<STARTERCHALLENGE_DATA>,
     .id = 8030102,
     .opens = {"ChallengeEntry/Challenge"},
     .shown = {"Level2/Contents/Skin", "Level5/Contents/Skin"},
     .gone = {"Level6"}},
    {.name = "AChallengeSkin",
     .leaveOut = WriteWithout<SNAKE_DATA>,
     .id = 4020611,
     .opens = {"ChallengeEntry/Challenge"},
     .shown = {"Level2/Contents", "Level6/Contents/Skin"},
     .gone = {"Level3/Contents"}},
    {.name = "AFloor",
     .leaveOut = WriteWithout<LEVELBG_DATA>,
     .id = 3,
     .opens = {"ClosetEntry/Closet", "Tabs/Floors"},
     .shown = {"Floor2"},
     .gone = {"Floor3"},
     .plays = true,
     .toldWhenNew = false},
    {.name = "APartOfARivalsSkin",
     .leaveOut = WriteWithout<SNAKEBODY_DATA>,
     .id = 4040070,
     .opens = {"ClosetEntry/Closet"},
     .shown = {"Tabs/Upgrades"},
     .plays = true},
    {.name = "TheOnlineBoxOnItsWay",
     .leaveOut = WriteWithout<ONLINEREWARD_DATA>,
     .id = 8070101,
     // The next box there is takes up the wait.
     .shown = {"ShopEntry/Shop", "ChestEntry/Chest"},
     .records = Records::Played},
    {.name = "TheLevelOfThePlayer",
     .leaveOut = WriteWithout<PLAYER_LEVEL_DATA>,
     .id = 12,
     .opens = {"Home/Play"},
     .shown = {"Cards/Endless/Play", "Cards/Time/Play"}},
    {.name = "TheItemOfAShopOffer",
     .leaveOut = WriteWithout<ITEMS_DATA>,
     .id = 2020101,
     .opens = {"ShopEntry/Shop"},
     .shown = {"Offer7030102/Buy", "Offer7030106/Video"},
     .gone = {"Offer7030101"}},
    {.name = "TheNewcomerPack",
     .leaveOut = WriteWithout<IAP_DATA>,
     .id = 7060101,
     // A new record finds the pack by its DESCRIPTION, and one that has played by its id.
     .line = "The table IAP has no row",
     .shown = {"ShopEntry/Shop"},
     .gone = {"NewcomerEntry/Newcomer"}},
    {.name = "TheMagnet",
     .leaveOut = WriteWithout<ITEMS_BOOST_DATA>,
     .id = 4070300,
     .opens = {"ClosetEntry/Closet", "Tabs/Upgrades"},
     .gone = {"Boost4070300"},
     .plays = true},
    {.name = "ASlotSymbol",
     .leaveOut = WriteWithout<SLOTS_ITEMS_DATA>,
     .id = 8052003,
     .opens = {"SlotsEntry/Slots"},
     .shown = {"Machine/FreeSpin"}},
    {.name = "TheCoin",
     .leaveOut = WriteWithout<ITEMS_DATA>,
     .id = GameConsts::Coin,
     .opens = {"ShopEntry/Shop"},
     .shown = {"LuckyBag/Free"},
     .gone = {"NoAds"}},
    {.name = "TheExperienceAtLevel12",
     .leaveOut = WriteWithout<ITEMS_DATA>,
     .id = GameConsts::Exp,
     .opens = {"RoomEntry/Room", "Bottom/Menu", "OpenBag"},
     .shown = {"Bag/Frame/Body/Items"},
     .plays = true},
    {.name = "ABoostOfManyPacks",
     .leaveOut = WriteWithout<ITEMS_DATA>,
     .id = 2020107,
     .opens = {"ShopEntry/Shop"},
     .shown = {"Offer7030101/Buy"},
     .gone = {"LuckyBag", "NoAds"}},
    {.name = "ABoostOfTheLuckyBag",
     .leaveOut = WriteWithout<ITEMS_DATA>,
     .id = 2020102,
     .opens = {"RoomEntry/Room", "Bottom/Menu", "OpenBag"},
     .shown = {"Bag/Frame/Body/Items"}},
    {.name = "AnItemOfTheGifts",
     .leaveOut = WriteWithout<ITEMS_DATA>,
     .id = 2010103,
     .opens = {"SignInEntry/SignIn"},
     .shown = {"Day3/Day"}},
    {.name = "TheFirstAvatar",
     .leaveOut = WriteWithout<PLAYER_PHOTO_DATA>,
     .id = 1,
     // A new record has chosen none, and one that has played the first.
     .line = "The table PLAYER_PHOTO has no row",
     .opens = {"Home/Play"},
     .shown = {"Cards/Endless/Play", "Cards/Time/Play"},
     .plays = true},
    {.name = "AShopOffer",
     .leaveOut = WriteWithout<SHOP_ITEMS_DATA>,
     .id = 7030102,
     .opens = {"ShopEntry/Shop"},
     .shown = {"Offer7030101/Buy", "Offer7030103/Buy", "Offer7030105/Buy", "Offer7030106/Video"},
     .gone = {"Offer7030102", "Offer7030103/Video"}},
    {.name = "TheFreeWheel",
     .leaveOut = WriteWithout<PRIZEWHEEL_DATA>,
     .id = 8051001,
     .line = "The table PRIZEWHEEL has no row whose BUY_TYPE is 1",
     .opens = {"SpinEntry/Spin"},
     .shown = {"VideoWheel/Spin"},
     .gone = {"FreeWheel/Spin"},
     .records = Records::New},
    {.name = "TheLeague",
     .leaveOut = WriteWithout<SYSTEM_DATA>,
     .id = GameConsts::SystemUnlockRanking,
     .shown = {"AwardsEntry/Awards"},
     .gone = {"LeagueEntry"}},
    {.name = "TheSilverPass",
     .leaveOut = WriteWithout<IAP_DATA>,
     .id = GameConsts::SilverPassportID,
     .opens = {"RaceEntry/Race", "Actions/Pass"},
     .shown = {"Gold/Buy"},
     .gone = {"Silver"}},
    {.name = "AnItemOfBothPasses",
     .leaveOut = WriteWithout<ITEMS_DATA>,
     .id = GameConsts::RespawnCardID,
     .opens = {"RaceEntry/Race", "Actions/Pass"},
     .shown = {"RacePasses/Frame/Close"},
     .gone = {"Gold/Buy", "Silver/Buy"}},
    {.name = "ARaceSkin",
     .leaveOut = WriteWithout<SNAKE_DATA>,
     .id = 4020721,
     .opens = {"RaceEntry/Race"},
     .shown = {"Track/Stop1", "Track/Stop3", "Track/Stop6"},
     .gone = {"Track/Stop2"}},
    {.name = "APartOfARaceSkin",
     .leaveOut = WriteWithout<SNAKEBODY_DATA>,
     .id = 4040170,
     .opens = {"RaceEntry/Race"},
     .shown = {"Track/Stop3", "Track/Stop5", "Track/Stop6"},
     .gone = {"Track/Stop4"}},
    {.name = "ABoost",
     .leaveOut = WriteWithout<ITEMS_BOOST_DATA>,
     .id = 4070100,
     .opens = {"ClosetEntry/Closet", "Tabs/Upgrades"},
     .shown = {"Boost4070200/Buy"},
     .gone = {"Boost4070100"},
     .plays = true},
    {.name = "AnUpgradeLevel",
     .leaveOut = WriteWithout<ITEMS_BOOST_LEVEL_DATA>,
     .id = 4080102,
     .opens = {"ClosetEntry/Closet", "Tabs/Upgrades"},
     .shown = {"Boost4070200/Buy"},
     .gone = {"Boost4070100"}},
    // What a match is made of, and the skin and the level that the launch needs.
    {.name = "TheRaceMode",
     .leaveOut = WriteWithout<LEVEL_TYPE_DATA>,
     .id = GameConsts::GameModeActivityID,
     .opens = {"Home/Play"},
     .shown = {"Cards/Endless/Play", "Cards/Speed/Play"},
     .gone = {"Modes/Race/Play", "RaceEntry"},
     .plays = true},
    {.name = "TheFoodSetOfEndless",
     .leaveOut = WriteWithout<FOOD_TYPE_DATA>,
     .id = 4010100,
     .plays = true,
     .toldInMatch = true},
    {.name = "TheFirstLengthStep",
     .leaveOut = WriteWithout<SNAKELENGTH_LEVEL_DATA>,
     .id = 1,
     .plays = true,
     .toldInMatch = true},
    {.name = "TheFirstWidthStep",
     .leaveOut = WriteWithout<SNAKEWIDTH_LEVEL_DATA>,
     .id = 1,
     .plays = true,
     .toldInMatch = true},
    {.name = "TheRivalsBehaviour",
     .leaveOut = WriteWithout<SNAKE_AI_DATA>,
     .id = GameConsts::SnakeAIFirstID,
     .plays = true,
     .toldInMatch = true},
    {.name = "TheStarterSkin",
     .leaveOut = WriteWithout<SNAKE_DATA>,
     .id = GameConsts::DefaultSkinID,
     .opens = {"ClosetEntry/Closet"},
     .shown = {"Skin4020201/Preview", "Stage/Actions/Buy"},
     .gone = {"Skin4020101"},
     .plays = true},
    {.name = "TheHeadOfTheStarterSkin",
     .leaveOut = WriteWithout<SNAKEBODY_DATA>,
     .id = 4040010,
     .opens = {"ClosetEntry/Closet"},
     .shown = {"Skin4020201/Preview", "Stage/Actions/Buy"},
     .gone = {"Skin4020101"},
     .plays = true},
    {.name = "TheLevel", .leaveOut = WriteWithout<LEVEL_DATA>, .id = GameConsts::Level_First, .plays = true},
    // Hidden with their rows, whichever feature shows them after.
    {.name = "TheStarterPackFeature",
     .leaveOut = WriteWithout<SYSTEM_DATA>,
     .id = GameConsts::SystemUnlockNewcomerPackage,
     .shown = {"ShopEntry/Shop"},
     .gone = {"NewcomerEntry/Newcomer"},
     .records = Records::New},
    {.name = "TheOnlineBoxFeature",
     .leaveOut = WriteWithout<SYSTEM_DATA>,
     .id = GameConsts::SystemUnlockFreeBox,
     .shown = {"ShopEntry/Shop"},
     .gone = {"ChestEntry/Chest"}},
    {.name = "TheChallengeFeature",
     .leaveOut = WriteWithout<SYSTEM_DATA>,
     .id = GameConsts::SystemUnlockStarterChallenge,
     .shown = {"ShopEntry/Shop"},
     .gone = {"ChallengeEntry/Challenge"}},
    {.name = "TheRaceFeature",
     .leaveOut = WriteWithout<SYSTEM_DATA>,
     .id = GameConsts::SystemUnlockZoo,
     .shown = {"ShopEntry/Shop"},
     .gone = {"RaceEntry/Race"}},
    {.name = "TheCoinOfThePayTable",
     .leaveOut = WriteWithout<ITEMS_DATA>,
     .id = GameConsts::Coin,
     .opens = {"SlotsEntry/Slots"},
     .shown = {"Machine/FreeSpin"},
     .gone = {"PayStand/PayTable"}},
    {.name = "TheCoinPickupOfARewardShown",
     .leaveOut = WriteWithout<ITEMS_DATA>,
     .id = GameConsts::CoinPropID,
     .opens = {"SignInEntry/SignIn", "Claim"},
     .gone = {"RewardPopUp/Frame/Actions/Collect"},
     .records = Records::New,
     .claims = true},
    {.name = "ASkinOfTheWheel",
     .leaveOut = WriteWithout<SNAKE_DATA>,
     .id = 4020601,
     .opens = {"SpinEntry/Spin"},
     .shown = {"FreeWheel/Spin"}},
    {.name = "TheSkinOfTheStarterPack",
     .leaveOut = WriteWithout<SNAKE_DATA>,
     .id = 4020711,
     .shown = {"ShopEntry/Shop"},
     .gone = {"NewcomerEntry/Newcomer"},
     .records = Records::New},
};

/// The online box whose good lacks its row is passed over, rather than opened for nothing: the box after it stands in,
/// with its own wait and goods, and the chest goes on from that one.
TEST_F(MissingRowsTest, TheOnlineBoxOfAGoodWithoutItsRowIsPassedOver) {
  m_options.app.tablesFolder = m_tables.Path();
  WriteTableWithout<ITEMS_DATA>(m_tables.Path(), 2020101);
  Launch(kEveryModeOpen);
  const ONLINEREWARD_DATA& standIn = DICT_ONLINEREWARD::Para()[8070103];
  const double before = PlayerBag().Count(standIn.REWARD_ITEMS[0]);
  for (const int box : {8070101, 8070103}) {
    SCOPED_TRACE(box);
    GameSaver::Record().onlineReward->remainder = 0.5F;
    WaitUntilShown("Chest/Open/RedDot");
    Tap("ChestEntry/Chest");
    Tap("RewardPopUp/Frame/Actions/Collect");
  }
  EXPECT_EQ(PlayerBag().Count(standIn.REWARD_ITEMS[0]), before + standIn.REWARD_ITEMS[1]);
  EXPECT_EQ(GameSaver::Record().onlineReward->m_rewardID, standIn.NEXT_ID);
  EXPECT_THAT(TextAt("Chest/Open/Label"),
              testing::StartsWith(fmt::format("{:02}:5", DICT_ONLINEREWARD::Para()[standIn.NEXT_ID].CD / 60 - 1)));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("The table ITEMS has no row 2020101")));
}

/// An achievement whose reward lacks its icon's row loses that icon alone: the card keeps its task and its claim as
/// they are with every row, rather than being left half drawn with the claim button that it was made with, which paid a
/// step that was not reached.
TEST_F(MissingRowsTest, AnAchievementWithoutItsRewardsIconKeepsItsClaimAsItIs) {
  m_options.app.tablesFolder = m_tables.Path();
  WriteTableWithout<ITEMS_DATA>(m_tables.Path(), GameConsts::CoinPropID);
  Launch(kEveryModeOpen);
  const int step = GameSaver::Record().achievement->m_achievementItems[0]->m_levelID;
  const std::map<int, double> before = Bag();
  Tap("AwardsEntry/Awards");
  EXPECT_TRUE(IsShown("Award1/Task") && IsShown("Award1/Waiting"));
  EXPECT_FALSE(IsShown("Award1/Reward"));
  EXPECT_FALSE(IsShown("Award1/Claim"));
  EXPECT_FALSE(IsShown("Awards/Open/RedDot"));
  EXPECT_EQ(Bag(), before);
  EXPECT_EQ(GameSaver::Record().achievement->m_achievementItems[0]->m_levelID, step);
  EXPECT_THAT(TakeErrors(), Each(HasSubstr("The table ITEMS has no row 2020106")));
}

/// A buy whose price's item lacks its row is refused: it neither takes anything nor opens the shop for coins that the
/// bag cannot hold, and the ads' pacing, which the shop's opening moves, stays as it was.
TEST_F(MissingRowsTest, TheScoreBonusWithoutTheCoinsRowIsNotBought) {
  m_options.app.tablesFolder = m_tables.Path();
  WriteTableWithout<ITEMS_DATA>(m_tables.Path(), GameConsts::Coin);
  Launch(kEveryModeOpen);
  const bool pacing = GameSaver::Record().interstital->m_isEnable;
  Tap("BonusEntry/Bonus");
  Tap("Actions/Buy");
  EXPECT_FALSE(IsShown("ShopPopUp"));
  EXPECT_EQ(GameSaver::Record().scoreBouns->level, 0);
  EXPECT_EQ(GameSaver::Record().interstital->m_isEnable, pacing);
  EXPECT_THAT(TakeErrors(), testing::AllOf(Each(HasSubstr("The table ITEMS has no row 2010101")), SizeIs(1)));
}

/// Without the first level's row, the ladder starts at the second, at its own price, and buying it opens the four-hour
/// window as the first level does: the bonus lasts over a relaunch with the row back, rather than ending at it.
TEST_F(MissingRowsTest, TheScoreBonusWithoutItsFirstLevelStartsAtTheSecond) {
  m_options.app.tablesFolder = m_tables.Path();
  WriteTableWithout<SCOREBONUS_DATA>(m_tables.Path(), GameConsts::ScoreBouns_FirstID);
  Launch(kEveryModeOpen);
  const SCOREBONUS_DATA second = DICT_SCOREBONUS::Para()[DICT_SCOREBONUS::Para().Keys().front()];
  BuyTheScoreBonusLevel(second);
  Wait(2);
  EXPECT_THAT(TextAt("TimeLeft/Count"), testing::StartsWith("03:59:5"));
  EXPECT_THAT(TakeErrors(), testing::AllOf(Each(HasSubstr("The table SCOREBONUS has no row 8020101")), SizeIs(1)));

  RestoreTable<SCOREBONUS_DATA>(m_tables.Path());
  Relaunch();
  EXPECT_EQ(GameSaver::Record().scoreBouns->level, second.ID);
  EXPECT_FLOAT_EQ(GameSaver::Record().scoreBouns->GetCurrectRate(), second.SCORE_MUL);
  EXPECT_TRUE(IsShown("Bonus/Open/Timer"));
}

/// A held level that loses its row costs its own multiplier, not the ladder: the next level is still sold, at its
/// price, within the window that is running.
TEST_F(MissingRowsTest, TheScoreBonusWhoseHeldLevelLacksItsRowSellsTheNext) {
  m_options.app.tablesFolder = m_tables.Path();
  Launch(kEveryModeOpen);
  Tap("BonusEntry/Bonus");
  Tap("Actions/Video");
  WatchVideo();
  ASSERT_EQ(GameSaver::Record().scoreBouns->level, GameConsts::ScoreBouns_FirstID);
  const DateTime ends = GameSaver::Record().scoreBouns->activityTime->m_endTime;
  const SCOREBONUS_DATA second =
      DICT_SCOREBONUS::Para()[DICT_SCOREBONUS::Para()[GameConsts::ScoreBouns_FirstID].NEXT_ID];
  WriteTableWithout<SCOREBONUS_DATA>(m_tables.Path(), GameConsts::ScoreBouns_FirstID);
  Relaunch();
  BuyTheScoreBonusLevel(second);
  EXPECT_EQ(GameSaver::Record().scoreBouns->activityTime->m_endTime, ends);
  EXPECT_THAT(TakeErrors(), testing::AllOf(Each(HasSubstr("The table SCOREBONUS has no row 8020101")), SizeIs(1)));
}

/// A level of the starter challenge whose good lacks its row is not marked as claimed, so that, once the row is back,
/// it pays all that it holds.
TEST_F(MissingRowsTest, AChallengeLevelWhoseGoodLacksItsRowWaitsForIt) {
  m_options.app.tablesFolder = m_tables.Path();
  Launch(kEveryModeOpen);
  const int level = ObjStartChallenge::Levels()[1];
  const List<int> goods = DICT_STARTERCHALLENGE::Para()[level].REWARD_ITEMS;
  ASSERT_EQ(goods[0], GameConsts::PropMagnetItemID);
  WriteTableWithout<ITEMS_DATA>(m_tables.Path(), GameConsts::PropMagnetItemID);
  Relaunch();
  GameSaver::Record().startChallenge->watchCount = GameSaver::Record().startChallenge->watchADSCount[level];
  const std::map<int, double> before = Bag();
  Tap("ChallengeEntry/Challenge");
  Tap("Ladder/Level2");
  EXPECT_FALSE(IsShown("RewardPopUp"));
  EXPECT_EQ(Bag(), before);
  EXPECT_FALSE(GameSaver::Record().startChallenge->receivedId.Contains(level));
  EXPECT_THAT(TakeErrors(), Each(HasSubstr("The table ITEMS has no row 2020103")));

  RestoreTable<ITEMS_DATA>(m_tables.Path());
  Relaunch();
  const double stars = PlayerBag().Count(goods[2]);
  Tap("ChallengeEntry/Challenge");
  Tap("Ladder/Level2");
  EXPECT_TRUE(GameSaver::Record().startChallenge->receivedId.Contains(level));
  EXPECT_EQ(PlayerBag().Count(goods[2]), stars + goods[3]);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

/// Team skins that lack a row, and the lines that tell of them.
struct TeamSkinsCut {
  std::string_view name;
  void (*leaveOut)(const std::filesystem::path& folder);
  List<std::string_view> told;
};

void PrintTo(const TeamSkinsCut& cut, std::ostream* out) { *out << cut.name; }

class TeamSkinsTest : public MatchEndTest, public testing::WithParamInterface<TeamSkinsCut> {
 protected:
  TemporaryFolder m_tables;
};

/// A team whose skin lacks a row still plays, in a whole skin that no other team wears, told once: the matching screen
/// shows each team's skin, and every snake of a team wears it.
TEST_P(TeamSkinsTest, AreStoodInForByWholeSkinsThatKeepTheTeamsApart) {
  const TeamSkinsCut& cut = GetParam();
  m_options.app.tablesFolder = m_tables.Path();
  cut.leaveOut(m_tables.Path());
  Launch(kEveryModeOpen);
  EditMode(GameConsts::GameModeTeamID).LEVEL_TIME = 6;
  Tap("Home/Play");
  Tap("Team/Play");
  for (const TeamLook& look : kTeamLooks) EXPECT_TRUE(IsShown(fmt::format("{}/Head/Window/Skin", look.name)));
  WaitForStart();

  std::set<int> skins;
  for (const TeamLook& look : kTeamLooks) {
    EXPECT_TRUE(IsWholeSkin(TeamSkin(look.team))) << look.name;
    skins.insert(TeamSkin(look.team));
  }
  EXPECT_THAT(skins, SizeIs(kTeamLooks.size()));
  EXPECT_EQ(Player().m_skinID, TeamSkin(Player().m_teamType));
  ASSERT_THAT(Match().Rivals(), testing::Not(testing::IsEmpty()));
  for (const auto& rival : Match().Rivals()) EXPECT_EQ(rival->m_skinID, TeamSkin(rival->m_teamType));

  WaitForResult(kLongestLife);
  List<testing::Matcher<std::string>> lines;
  for (const std::string_view line : cut.told) lines.push_back(HasSubstr(std::string(line)));
  EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAreArray(lines));
}

INSTANTIATE_TEST_SUITE_P(
    MissingRows, TeamSkinsTest,
    testing::Values(TeamSkinsCut{"TheGreenSkin",
                                 [](const auto& folder) { WriteTableWithout<SNAKE_DATA>(folder, 4020301); },
                                 {"The table SNAKE has no row 4020301"}},
                    TeamSkinsCut{"APartOfTheYellowSkin",
                                 [](const auto& folder) { WriteTableWithout<SNAKEBODY_DATA>(folder, 4040040); },
                                 {"The table SNAKEBODY has no row 4040040"}},
                    // Two teams that stand in must not choose the same skin.
                    TeamSkinsCut{"TheGreenAndTheRedSkins",
                                 [](const auto& folder) {
                                   WriteTableWithout<SNAKE_DATA>(folder, {4020301, 4020407});
                                 },
                                 {"The table SNAKE has no row 4020301", "The table SNAKE has no row 4020407"}}),
    [](const testing::TestParamInfo<TeamSkinsCut>& cut) { return std::string(cut.param.name); });

/// Each row on a new record, and on one that has played with it before it went, where those miss it.
std::vector<std::tuple<MissingRow, bool>> OnEachRecord() {
  std::vector<std::tuple<MissingRow, bool>> cases;
  for (const MissingRow& row : kMissingRows) {
    if (row.records != Records::Played) cases.emplace_back(row, false);
    if (row.records != Records::New) cases.emplace_back(row, true);
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EachBuilder, MissingRowsTest, testing::ValuesIn(OnEachRecord()),
                         [](const testing::TestParamInfo<std::tuple<MissingRow, bool>>& row) {
                           return fmt::format("{}{}", std::get<0>(row.param).name,
                                              std::get<1>(row.param) ? "OfARecordThatHasPlayed" : "");
                         });

}  // namespace
