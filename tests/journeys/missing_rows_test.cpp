#include "data/item_tables.h"
#include "data/mode_tables.h"
#include "data/reward_tables.h"
#include "data/shop_tables.h"
#include "data/snake_tables.h"
#include "journeys/match_end_test.h"
#include "support/table_cut.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// A table that lacks a row costs the screens the part built from that row, and no more.
class MissingRowsTest : public MatchEndTest {
 protected:
  /// The next launch reads the built table of `Record` less the row of `id`.
  template <class Record>
  void LeaveOut(int id) {
    WriteTableWithout<Record>(m_tables.Path(), id);
    m_options.app.tablesFolder = m_tables.Path();
  }

  /// Launches into the hub without that row. The hub must come up, with one error that names the row.
  template <class Record>
  void LaunchWithout(int id) {
    LeaveOut<Record>(id);
    Launch(12);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(fmt::format("The table {} has no row {}", Record::kTable, id))));
    EXPECT_TRUE(IsShown("Pages/Home/Play"));
  }

  TemporaryFolder m_tables;
};

TEST_F(MissingRowsTest, AShopPackWithoutItsRowIsLeftOutAndTheGamePlaysOn) {
  LaunchWithout<IAP_DATA>(70201);
  Tap("ShopEntry/Shop");
  EXPECT_FALSE(IsShown("NoAds"));
  EXPECT_TRUE(IsShown("LuckyBag/Free"));
  Game().ScrollTo("Pack70105/Buy");
  EXPECT_TRUE(IsShown("Pack70105/Buy"));
  Tap("ShopPopUp/Close");

  Tap("Home/Play");
  Tap("Endless/Play");
  WaitForStart();
  CrashIntoResult();
  Tap("Actions/Home");
  EXPECT_TRUE(IsShown("Pages/Home/Play"));
}

TEST_F(MissingRowsTest, ADayWithoutItsRowShowsNoGift) {
  LaunchWithout<SIGNIN_DATA>(GameConsts::Sginin_FirstID + 2);
  Tap("SignInEntry/SignIn");
  EXPECT_TRUE(IsShown("Day3/Day"));
  EXPECT_EQ(TextAt("Day4/Count"), std::to_string(DICT_SIGNIN::Para()[GameConsts::Sginin_FirstID + 3].REWARD_ITEMS[1]));
  EXPECT_TRUE(IsShown("Claim"));
}

TEST_F(MissingRowsTest, AModeWithoutItsRowHasNoCard) {
  LaunchWithout<LEVEL_TYPE_DATA>(GameConsts::GameModeSpeedID);
  Tap("Home/Play");
  EXPECT_FALSE(IsShown("Cards/Speed"));
  EXPECT_TRUE(IsShown("Cards/Time/Play"));
  Tap("Endless/Play");
  WaitForStart();
}

TEST_F(MissingRowsTest, AChallengeWhoseSkinHasNoRowShowsNoContents) {
  LaunchWithout<SNAKE_DATA>(4020611);
  Tap("ChallengeEntry/Challenge");
  EXPECT_FALSE(IsShown("Level3/Contents"));
  EXPECT_TRUE(IsShown("Level2/Contents") && IsShown("Level6/Contents/Skin"));
}

TEST_F(MissingRowsTest, TheArenaHasAFloorForEachRowThatThereIs) {
  LeaveOut<LEVELBG_DATA>(3);
  Launch(12);
  Tap("Home/Play");
  Tap("Endless/Play");
  WaitForStart();
}

}  // namespace
