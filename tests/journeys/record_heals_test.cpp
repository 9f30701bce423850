#include "data/all_tables.h"
#include "engine/draw/sprites.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "shop/lottery/ui_lucky.h"
#include "state/activities/obj_lucky_base.h"
#include "state/activities/obj_online_reward.h"
#include "state/inventory/obj_bag.h"
#include "state/obj_player.h"
#include "state/progress/obj_achievement.h"
#include "state/shop/obj_shop_snake_skin.h"
#include "support/game_test.h"
#include "support/table_cut.h"

namespace {

constexpr int kVideoWheel = 8051002;
constexpr int kFirstCoinAward = 6080101;
constexpr int kSprinkles = 4020601;
constexpr int kFirstBox = 8070101;
constexpr int kWideView = 2020101;  // the second box's good
constexpr int kDaySeven = GameConsts::Sginin_FirstID + 6;

/// A record first made on content that lacked rows, played, and launched again once the rows are back.
class RecordHealsTest : public GameTest {
 protected:
  RecordHealsTest() { m_options.app.tablesFolder = m_tables.Path(); }

  static UILucky& Wheels() { return *Scenes::Find<UILucky>(); }

  void OpenFloors() {
    Tap("ClosetEntry/Closet");
    Tap("Tabs/Floors");
  }

  TemporaryFolder m_tables;
};

TEST_F(RecordHealsTest, AWheelAndFloorsMissingAtTheFirstLaunchComeBackWithTheirRows) {
  WriteTableWithout<PRIZEWHEEL_DATA>(m_tables.Path(), kVideoWheel);
  WriteTableWithout<LEVELBG_DATA>(m_tables.Path(), {4, 5, 6});
  Launch(12);
  // A skin won on the free wheel while the video wheel is away, and a floor laid.
  Tap("SpinEntry/Spin");
  EXPECT_TRUE(Wheels().m_ADWheel.cells.empty());
  Wheels().indexChoosed = 1;
  Tap("FreeWheel/Spin");
  WaitUntilShown("NewSkin");
  Relaunch();
  OpenFloors();
  EXPECT_FALSE(IsShown("Floor4"));
  Tap("Floor2");
  WatchVideo();
  EXPECT_TRUE(IsShown("Floor2/Side/InUse"));
  TakeErrors();

  RestoreTable<PRIZEWHEEL_DATA>(m_tables.Path());
  RestoreTable<LEVELBG_DATA>(m_tables.Path());
  Relaunch();
  Tap("SpinEntry/Spin");
  ASSERT_EQ(Wheels().m_ADWheel.cells.Count(), 8);
  // The skin that the player owns has left the returning wheel as it left the other.
  EXPECT_TRUE(PlayerSkins().IsBuyItem(kSprinkles));
  EXPECT_EQ(Wheels().m_ADWheel.cells[0]->m_count->GetText(), "x1500");
  EXPECT_EQ(Wheels().m_freeWheel.cells[0]->m_count->GetText(), "x1000");
  Tap("LuckySpinPopup/Close");

  OpenFloors();
  EXPECT_TRUE(IsShown("Floor2/Side/InUse"));
  EXPECT_TRUE(IsShown("Floor1/Side/Choose"));
  EXPECT_EQ(TextAt("Floor4/Side/Videos/Count"), "x2");
  EXPECT_TRUE(IsShown("Floor6"));
  EXPECT_EQ(PlayerSkins().mapItemDict.Count(), 6);
  EXPECT_EQ(PlayerSkins().mapItemDict.begin()->first, 1);

  // Nothing is told of rows that are there, at this launch or the next.
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  Relaunch();
  Tap("SpinEntry/Spin");
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

class AwardHealsTest : public RecordHealsTest, public testing::WithParamInterface<bool> {};

/// An award's first step, missing when the record was made, comes back with its row unless a later step has been
/// claimed, which the player keeps.
TEST_P(AwardHealsTest, ItsFirstStepComesBackWhileNoLaterStepIsClaimed) {
  const bool claimsTheSecond = GetParam();
  WriteTableWithout<ACHIEVEMENT_DATA>(m_tables.Path(), kFirstCoinAward);
  Launch(12);
  Tap("AwardsEntry/Awards");
  EXPECT_EQ(TextAt("Award1/Task"), "Earn 2500 coins");
  if (claimsTheSecond) {
    GameSaver::Record().achievement->Set(AchievementType::GetCoin, 2500);
    Tap("Achievements/Close");
    Tap("AwardsEntry/Awards");
    Tap("Award1/Claim");
    Tap("Actions/Collect");
  }
  Tap("Achievements/Close");

  RestoreTable<ACHIEVEMENT_DATA>(m_tables.Path());
  Relaunch();
  Tap("AwardsEntry/Awards");
  Game().ScrollTo("Award1");
  EXPECT_EQ(TextAt("Award1/Task"), claimsTheSecond ? "Earn 10000 coins" : "Earn 500 coins");
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(OnARecord, AwardHealsTest, testing::Bool(), [](const testing::TestParamInfo<bool>& claims) {
  return claims.param ? "ThatClaimedTheSecondStep" : "ThatClaimedNone";
});

/// A sign-in day passed over for want of its row is the day to claim again once the row is back, while the day that
/// stood in for it is unclaimed, and the seventh day's gift, drawn while its row was missing, is drawn then.
TEST_F(RecordHealsTest, ASignInDayMissingAtTheFirstLaunchComesBackWithItsGift) {
  WriteTableWithout<SIGNIN_DATA>(m_tables.Path(), {GameConsts::Sginin_FirstID, kDaySeven});
  Launch(12);
  TakeErrors();

  RestoreTable<SIGNIN_DATA>(m_tables.Path());
  Relaunch();
  Tap("SignInEntry/SignIn");
  EXPECT_TRUE(IsShown("Day1/Today"));
  EXPECT_FALSE(IsShown("Day2/Today"));
  EXPECT_TRUE(IsShown("Day7/Skin"));
  const List<int>& first = DICT_SIGNIN::Para()[GameConsts::Sginin_FirstID].REWARD_ITEMS;
  const double before = PlayerBag().Count(first[0]);
  Tap("Actions/Claim");
  Tap("Collect");
  EXPECT_EQ(PlayerBag().Count(first[0]), before + first[1]);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

/// A record begun without the first avatar chose none, and wears the first once its row is back.
TEST_F(RecordHealsTest, TheFirstAvatarMissingAtTheFirstLaunchIsWornWithItsRow) {
  WriteTableWithout<PLAYER_PHOTO_DATA>(m_tables.Path(), 1);
  Launch(12);
  TakeErrors();

  RestoreTable<PLAYER_PHOTO_DATA>(m_tables.Path());
  Relaunch();
  EXPECT_EQ(ActiveObjectAt("Profile/Avatar").Get<Image>().GetSprite(), Art("Avatars/avatar_1"));
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

/// The online boxes opened with every row, the box then left out, and those opened without it.
struct BoxesOpened {
  std::string_view name;
  int withEveryRow;
  int missing;
  int withoutIt;
  /// The box that is due once the row is back.
  int due;
};

void PrintTo(const BoxesOpened& opened, std::ostream* out) { *out << opened.name; }

class BoxHealsTest : public RecordHealsTest, public testing::WithParamInterface<BoxesOpened> {
 protected:
  void OpenBoxes(int count) {
    for (int box = 0; box < count; ++box) {
      GameSaver::Record().onlineReward->remainder = 0.5F;
      WaitUntilShown("Chest/Open/RedDot");
      Tap("ChestEntry/Chest");
      Tap("Collect");
    }
  }
};

/// A box passed over for want of its row comes back with the row while the box that stood in for it is unopened;
/// once that one is opened, the chest goes on from it.
TEST_P(BoxHealsTest, APassedOverBoxComesBackWhileTheOneAfterItIsUnopened) {
  const BoxesOpened& opened = GetParam();
  // A record that has opened none is made without the row.
  if (opened.withEveryRow > 0) {
    Launch(12);
    OpenBoxes(opened.withEveryRow);
    WriteTableWithout<ONLINEREWARD_DATA>(m_tables.Path(), opened.missing);
    Relaunch();
  } else {
    WriteTableWithout<ONLINEREWARD_DATA>(m_tables.Path(), opened.missing);
    Launch(12);
  }
  OpenBoxes(opened.withoutIt);
  TakeErrors();

  RestoreTable<ONLINEREWARD_DATA>(m_tables.Path());
  Relaunch();
  const ONLINEREWARD_DATA& due = DICT_ONLINEREWARD::Para()[opened.due];
  const double before = PlayerBag().Count(due.REWARD_ITEMS[0]);
  OpenBoxes(1);
  EXPECT_EQ(PlayerBag().Count(due.REWARD_ITEMS[0]), before + due.REWARD_ITEMS[1]);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    OnARecord, BoxHealsTest,
    testing::Values(BoxesOpened{"TheFirstUnopened", 0, kFirstBox, 0, kFirstBox},
                    BoxesOpened{"TheFirstWhoseStandInIsOpened", 0, kFirstBox, 1, kFirstBox + 2},
                    BoxesOpened{"TheOneWaitedFor", 1, kFirstBox + 1, 0, kFirstBox + 1},
                    BoxesOpened{"TheLastWhenNoneIsLeftAfterIt", 5, kFirstBox + 5, 0, kFirstBox + 5}),
    [](const testing::TestParamInfo<BoxesOpened>& opened) { return std::string(opened.param.name); });

/// A box whose good lacks its row waits, unopened, while the box after it stands in, and is the box to open once the
/// good's row is back.
TEST_F(BoxHealsTest, ABoxWhoseGoodLacksItsRowComesBackWithIt) {
  WriteTableWithout<ITEMS_DATA>(m_tables.Path(), kWideView);
  Launch(12);
  const ONLINEREWARD_DATA& waiting = DICT_ONLINEREWARD::Para()[kFirstBox + 1];
  ASSERT_EQ(waiting.REWARD_ITEMS[0], kWideView);
  OpenBoxes(1);
  EXPECT_EQ(GameSaver::Record().onlineReward->m_rewardID, waiting.ID);
  EXPECT_EQ(GameSaver::Record().onlineReward->Box()->ID, waiting.NEXT_ID);
  TakeErrors();

  RestoreTable<ITEMS_DATA>(m_tables.Path());
  Relaunch();
  const double before = PlayerBag().Count(kWideView);
  OpenBoxes(1);
  EXPECT_EQ(PlayerBag().Count(kWideView), before + DICT_ONLINEREWARD::Para()[kFirstBox + 1].REWARD_ITEMS[1]);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace
