/*
 * Plays the two prize wheels and the slot machine, from the tap that starts a spin to the coins,
 * item or skin it leaves in the record. Chance is removed by setting the weights, the chosen slot
 * or the list of results before the tap, so each test knows what must come up. Both fixtures read
 * state through the current record, which matters because many tests relaunch halfway to see what
 * was saved. Some tests load tables with a row cut out, and check that the remaining chances do
 * not shift and that nothing is paid for the lost row.
 */
#include <set>

#include "data/item_tables.h"
#include "data/snake_tables.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "framework/game_consts.h"
#include "shop/lottery/ui_lucky.h"
#include "state/activities/obj_lucky_base.h"
#include "state/activities/obj_slot.h"
#include "state/inventory/obj_bag.h"
#include "state/obj_player.h"
#include "state/shop/obj_shop_snake_skin.h"
#include "support/game_test.h"
#include "support/table_cut.h"
#include "ui/panel/row_sprites.h"

using testing::Contains;
using testing::IsSupersetOf;

namespace {

double Coins() { return PlayerBag().Count(GameConsts::Coin); }

// Opens the wheel panel and compares three views of a spin: the slot drawn, the slot standing at
// the top, and what the bag receives.
class WheelTest : public GameTest {
 protected:
  static UILucky& Panel() { return *Scenes::Find<UILucky>(); }
  static ObjLuckyBase& Lucky() { return *GameSaver::Record().luckySpin; }

  void Open(const Action& prepare = {}) {
    Launch(4, prepare);
    Tap("SpinEntry/Spin");
  }

  /// The slot that stands upright.
  static const UILuckyItem& UnderPointer(const LuckyWheel& wheel) {
    const auto tilt = [](const Handle<UILuckyItem>& cell) { return std::abs(cell->Object().Rotation()); };
    // The upright slot is the one turned least either way. The check that follows fails if the
    // wheel came to rest between two slots.
    const Handle<UILuckyItem> top = std::ranges::min(wheel.cells, {}, tilt);
    EXPECT_NEAR(tilt(top), 0, 0.01);
    return *top;
  }

  /// Waits for the spin under way to grant that slot's item, and collects it.
  void ExpectItemWon(const LuckyWheel& wheel, int slot) {
    // Prize and balance are read before the popup appears: granting changes the bag, and a won
    // skin also changes what its slot offers.
    const ObjLuckyBase::Prize prize = Lucky().GetRewardItems(wheel.type)[slot];
    const double before = PlayerBag().Count(prize[0]);
    WaitUntilShown("RewardPopUp");
    EXPECT_EQ(UnderPointer(wheel).tableID, slot);
    EXPECT_EQ(UnderPointer(wheel).m_ItemImg->GetSprite(), ItemSprite(prize[0]));
    EXPECT_EQ(TextAt("Single/Count"), fmt::format("x{}", prize[1]));
    Tap("Collect");
    EXPECT_EQ(PlayerBag().Count(prize[0]), before + prize[1]);
  }
};

TEST_F(WheelTest, EachWheelStopsOnItsDrawAndPaysOnceUntilItHasCooledDown) {
  Open([] {
    // With a single weight above zero the draw is certain: slot 5 on the free wheel (key 1) and
    // slot 3 on the video wheel (key 2), counted from 0.
    Lucky().m_luckyItemRateDict[1] = {0, 0, 0, 0, 0, 1, 0, 0};
    Lucky().m_luckyItemRateDict[2] = {0, 0, 0, 1, 0, 0, 0, 0};
  });
  EXPECT_TRUE(IsShown("FreeWheel/Finger"));
  // While the wheel turns, nothing else takes a tap.
  Game().Tap("FreeWheel/Spin");
  for (const char* button : {"FreeWheel/Spin", "VideoWheel/Spin", "LuckySpinPopup/Close"}) TapSwitchedOff(button);
  ExpectItemWon(Panel().m_freeWheel, 5);

  Tap("VideoWheel/Spin");
  CloseVideoEarly();
  // A video closed early does not count as watched, so the wheel can still be spun for one.
  EXPECT_EQ(Lucky().ADTimes, 0);
  // The button's place is taken before the video covers it, so that the second tap lands on the
  // same pixel. The double tap must bring up one video only, which is why none may be showing
  // after the win.
  const Vec2 videoButton = TapPixelOf("VideoWheel/Spin");
  Game().TapAt(videoButton);
  Game().TapAt(videoButton);
  WatchVideo();
  ExpectItemWon(Panel().m_ADWheel, 3);
  EXPECT_FALSE(IsVideoShown());
  EXPECT_THAT(TakeReports(), IsSupersetOf({"luckyspin_spin coin_100", "luckyspin_spin prop_relife",
                                           "video_result free_luckyspin_video 1"}));

  Relaunch();
  // The 100 coins at the start and the 100 won.
  EXPECT_EQ(Coins(), 200);
  EXPECT_EQ(Lucky().freeTimes, 1);
  EXPECT_FALSE(IsShown("Spin/Open/RedDot"));
  Tap("SpinEntry/Spin");
  EXPECT_THAT(TextAt("FreeWheel/Wait/Time"), testing::StartsWith("01:59:"));
  EXPECT_THAT(TextAt("VideoWheel/Wait/Time"), testing::StartsWith("04:"));
  // Five minutes end the video wheel's wait, while the free wheel still has most of its two hours
  // to go.
  Game().MoveClock(300);
  Wait(0.1);
  EXPECT_TRUE(IsShown("VideoWheel/Spin"));
  EXPECT_TRUE(IsShown("Spin/Open/RedDot"));
  EXPECT_FALSE(IsShown("FreeWheel/Spin"));
}

TEST_F(WheelTest, APrizeWithoutAnAnalyticsNameAndAPopupLeftOpenHoldNothingUp) {
  constexpr int kStar = 2010103;
  Open([] { Lucky().m_luckyItemRewardDict[1][2] = {kStar, 2}; });
  // indexChoosed counts from 1 and the reward lists from 0, so 3 picks the entry [2] replaced
  // above.
  Panel().indexChoosed = 3;
  Tap("FreeWheel/Spin");
  WaitUntilShown("RewardPopUp");
  EXPECT_THAT(TakeReports(), Contains("luckyspin_spin prop_star"));
  // The free wheel's two hours run out behind the open popup; collecting afterwards must still
  // leave the wheel ready to spin.
  Game().MoveClock(7200);
  Tap("Collect");

  // The second spin sets off from where the first one stopped.
  Panel().indexChoosed = 8;
  Tap("FreeWheel/Spin");
  ExpectItemWon(Panel().m_freeWheel, 7);
  Tap("LuckySpinPopup/Close");
  EXPECT_FALSE(IsShown("LuckySpinPopup"));
}

TEST_F(WheelTest, AWonSkinIsWornAndLeavesBothWheelsAndTheOdds) {
  const auto ground = [](int line) -> const Image& {
    return ActiveObjectAt(fmt::format("Prizes/Line{}", line)).Get<Image>();
  };
  const auto chipIcon = [](int line) {
    return ActiveObjectAt(fmt::format("Line{}/Chip/Icon", line)).Get<Image>().GetSprite();
  };
  Open();
  // Kept now, because once the skin is won this slot offers coins instead.
  const int skin = Lucky().GetRewardItems(LuckyType::Free)[1][0];
  Tap("Body/Odds");
  EXPECT_EQ(TextAt("Prizes/Line2/Label"), "Berry skin");
  EXPECT_EQ(TextAt("Chances/Line6/Label"), "20%");
  // Each line shows its slot's prize in its slot's colour, and the slots alternate in colour.
  EXPECT_EQ(chipIcon(2), SkinHeadSprite(skin));
  EXPECT_EQ(chipIcon(3), ItemSprite(GameConsts::Coin));
  EXPECT_NE(ground(1).GetColor(), ground(2).GetColor());
  Tap("WheelOdds/Frame/Close");

  Panel().indexChoosed = 2;
  Tap("FreeWheel/Spin");
  WaitUntilShown("NewSkin");
  EXPECT_TRUE(UnderPointer(Panel().m_freeWheel).m_snakeImg->Object().IsActive());
  // The skin was won on the free wheel, but the video wheel offered it too and must replace it at
  // once.
  EXPECT_EQ(Panel().m_ADWheel.cells[1]->m_count->GetText(), "x1000");
  EXPECT_FALSE(IsShown("FreeWheel/Spin"));

  // The game is killed here instead of quit, so the worn skin and the changed slot must come from
  // what was already saved.
  Game().KillAndRelaunch();
  Game().WaitUntilReady();
  Wait(0.5);
  EXPECT_EQ(PlayerSkins().CurrentUseItem(), skin);
  EXPECT_EQ(Panel().m_freeWheel.cells[1]->m_count->GetText(), "x750");
  Tap("SpinEntry/Spin");
  Tap("Body/Odds");
  EXPECT_EQ(TextAt("Prizes/Line2/Label"), "Coins x1000");
  EXPECT_EQ(chipIcon(2), ItemSprite(GameConsts::Coin));
}

TEST_F(WheelTest, QuittingDuringASpinStillGrantsItsPrize) {
  Open();
  Panel().indexChoosed = 3;
  Tap("FreeWheel/Spin");
  // Relaunches before the wheel has stopped. The 500 coins of the prize still join the first 100,
  // and the free spin is used up.
  Relaunch();
  EXPECT_EQ(Coins(), 600);
  EXPECT_FALSE(Lucky().m_freeActive);
}

/// A slot whose prize has lost its row keeps its share of the spins, and gives nothing when it comes up.
TEST_F(WheelTest, ASlotWhosePrizeHasLostItsRowIsDrawnAsOftenAndOffersNoOdds) {
  constexpr int kMagnet = 2020103;
  TemporaryFolder tables;
  m_options.app.tablesFolder = tables.Path();
  WriteTableWithout<ITEMS_DATA>(tables.Path(), kMagnet);
  Open();
  EXPECT_EQ(Lucky().GetRewardItems(LuckyType::Free)[4][0], kMagnet);
  // All 8 weights stay. Dropping the lost slot's weight would raise the chances of the others, and
  // the 20% below would no longer hold.
  EXPECT_EQ(Lucky().GetRewardRate(LuckyType::Free).Count(), 8);
  Tap("Body/Odds");
  EXPECT_EQ(TextAt("Prizes/Line4/Label"), "Revive Card x1");
  EXPECT_EQ(ActiveObjectAt("Prizes/Line5/Label").Get<Text>().GetText(), "");
  EXPECT_FALSE(IsShown("Line5/Chip/Icon"));
  EXPECT_EQ(TextAt("Chances/Line6/Label"), "20%");
  Tap("WheelOdds/Frame/Close");

  const double coins = Coins();
  Panel().indexChoosed = 5;
  Tap("FreeWheel/Spin");
  // No popup will come to wait for, so a fixed time lets the wheel run out.
  Wait(4);
  EXPECT_FALSE(IsShown("RewardPopUp"));
  EXPECT_EQ(Coins(), coins);
  // The empty spin still counts and starts the wait, just as a winning one does.
  EXPECT_EQ(Lucky().freeTimes, 1);
  EXPECT_FALSE(IsShown("FreeWheel/Spin"));
  // The lost row may be reported any number of times, but no other error may appear.
  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("The table ITEMS has no row 2020103")));
}

/// A skin prize that has lost one of its parts' rows is no prize: its slot offers no odds, and the spin that stops on
/// it gives nothing and leaves the worn skin on.
TEST_F(WheelTest, ASkinPrizeWithoutAPartsRowGivesNothingAndLeavesTheWornSkinOn) {
  // A row for one part of the skin, not for the skin itself, so the skin is still listed as the
  // slot's prize.
  constexpr int kBerryPart = 4040131;
  TemporaryFolder tables;
  m_options.app.tablesFolder = tables.Path();
  WriteTableWithout<SNAKEBODY_DATA>(tables.Path(), kBerryPart);
  Open();
  const int worn = PlayerSkins().CurrentUseItem();
  Tap("Body/Odds");
  EXPECT_EQ(ActiveObjectAt("Prizes/Line2/Label").Get<Text>().GetText(), "");
  Tap("WheelOdds/Frame/Close");

  Panel().indexChoosed = 2;
  Tap("FreeWheel/Spin");
  Wait(4);
  EXPECT_FALSE(IsShown("NewSkin"));
  EXPECT_EQ(PlayerSkins().CurrentUseItem(), worn);
  EXPECT_FALSE(PlayerSkins().IsBuyItem(Lucky().GetRewardItems(LuckyType::Free)[1][0]));
  EXPECT_EQ(Lucky().freeTimes, 1);
  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("The table SNAKEBODY has no row 4040131")));
}

// Opens the slot machine with a chosen result and compares the coins, the message and the symbols
// on the reels.
class SlotsTest : public GameTest {
 protected:
  static ObjSlot& Slot() { return *GameSaver::Record().slot; }

  /// Makes every draw give that SLOTS_REWARD row.
  static void Rig(int resultId) {
    Slot().randomRewards = {SlotReward{DICT_SLOTS_REWARD::Para()[resultId]}};
    // The single entry left spans the whole range of the roll, so every draw falls on it. A
    // relaunch loads the record again, so a test that relaunches rigs anew.
    Slot().randomRewards[0].CHANCE = Slot().maxProb;
  }

  void WaitForReels() {
    // "Good luck!" stands for as long as the reels turn. Called before a spin has begun, this
    // returns at once.
    WaitUntil([] { return TextAt("Cabinet/Message") != "Good luck!"; });
  }

  static List<const Sprite*> PayLine() {
    List<const Sprite*> sprites;
    for (const char* reel : {"Reel1/Strip", "Reel2/Strip", "Reel3/Strip"}) {
      for (const SceneObject* symbol : ActiveObjectAt(reel).Children()) {
        // The strips hold more symbols than the line shows; those resting at height 0, give or
        // take 0.1, are on it. A reel stopped between symbols adds none, and the count of 3 then
        // fails.
        if (std::abs(symbol->LocalPosition().y) < 0.1F) sprites.push_back(symbol->Child(1).Get<Image>().GetSprite());
      }
    }
    return sprites;
  }
};

TEST_F(SlotsTest, TheReelsStopOnEveryResultThatIsPaid) {
  Launch(9, [] {
    PlayerBag().Item(GameConsts::Coin).Add(1000);
    // Puts the free spin an hour away, so that the machine offers the spin paid with coins.
    Slot().nextFreeTime = DateTime::Now().AddHours(1);
  });
  Tap("SlotsEntry/Slots");
  for (const SLOTS_REWARD_DATA& result : DICT_SLOTS_REWARD::Para()) {
    SCOPED_TRACE(result.NAME);
    Rig(result.ID);
    const double before = Coins();
    Game().Tap("CoinSpin");
    TapSwitchedOff("CoinSpin");
    WaitForReels();

    const int won = result.REWARD_ITEMS.empty() ? 0 : result.REWARD_ITEMS[1];
    EXPECT_EQ(Coins(), before - GameConsts::Slot_CoinCost + won);
    EXPECT_THAT(TakeReports(), Contains(fmt::format("slots_spin coins_{}", won)));
    EXPECT_EQ(IsShown("Symbol/Won"), won > 0);
    const List<const Sprite*> line = PayLine();
    ASSERT_EQ(line.Count(), 3);
    if (const List<int>& symbols = result.PRIZE_COMBINATION; symbols.Count() == 3) {
      EXPECT_THAT(line, testing::Each(SpriteOf(DICT_SLOTS_ITEMS::Para()[symbols[0]])));
    } else {
      // A result without three set symbols is either a pair, which shows two different sprites, or
      // a loss, which must show three so that it does not look like a win.
      EXPECT_EQ(std::set(line.begin(), line.end()).size(), won > 0 ? 2U : 3U);
    }
  }
  Tap("PayTable/Odds");
  EXPECT_EQ(TextAt("Chances/Line1/Label"), "0.50%");
}

TEST_F(SlotsTest, OneSpinIsFreeAndTheNextNeedsCoinsOrAWholeVideo) {
  constexpr int kAnyPair = 8053007;
  // Starts from 0 coins, so the 50 after the free spin are that spin's win alone.
  Launch(9, [] { PlayerBag().Item(GameConsts::Coin).Empty(); });
  EXPECT_TRUE(IsShown("Slots/Open/RedDot"));
  Tap("SlotsEntry/Slots");
  Rig(kAnyPair);
  Tap("FreeSpin");
  TapSwitchedOff("SlotsPopup/Close");
  WaitForReels();
  EXPECT_EQ(Coins(), 50);

  // A spin costs 100 and the bag holds 50, so this tap starts nothing and the video is the way on.
  Tap("CoinSpin");
  Tap("VideoSpin");
  CloseVideoEarly();
  // The message and the coins are still those of the free spin: a video cut short starts no spin.
  EXPECT_EQ(TextAt("Cabinet/Message"), "You win 50!");
  EXPECT_EQ(Coins(), 50);
  const Vec2 videoButton = TapPixelOf("VideoSpin");
  Game().TapAt(videoButton);
  Game().TapAt(videoButton);
  WatchVideo();
  EXPECT_FALSE(IsVideoShown());
  WaitForReels();

  Relaunch();
  EXPECT_EQ(Coins(), 100);
  EXPECT_FALSE(IsShown("Slots/Open/RedDot"));
  Tap("SlotsEntry/Slots");
  EXPECT_THAT(TextAt("Machine/Wait/Time"), testing::StartsWith("01:39:"));
  Rig(kAnyPair);
  Tap("CoinSpin");
  // The price is taken when the spin starts, before the reels stop: 100 - 100 = 0.
  EXPECT_EQ(Coins(), 0);

  // Quitting while the reels turn keeps the win.
  Relaunch(GameConsts::Slot_CD);
  EXPECT_EQ(Coins(), 50);
  Tap("SlotsEntry/Slots");
  EXPECT_TRUE(IsShown("FreeSpin"));
}

/// Without a result's row, a spin that lands on its share wins nothing, and the other results keep their chances.
TEST_F(SlotsTest, AResultWithoutItsRowWinsNothingAndTheOthersPayAsOften) {
  constexpr int kAnyPair = 8053007;
  TemporaryFolder tables;
  m_options.app.tablesFolder = tables.Path();
  WriteTableWithout<SLOTS_REWARD_DATA>(tables.Path(), kAnyPair);
  Launch(9, [] {
    PlayerBag().Item(GameConsts::Coin).Add(1000);
    Slot().nextFreeTime = DateTime::Now().AddHours(1);
  });

  // A spin pays about 85 coins on average, as the table's chances give it, and not the 155 of a share spread over
  // the rest.
  double paid = 0;
  List<int> symbols;
  constexpr int kSpins = 20000;
  for (int spin = 0; spin < kSpins; ++spin) {
    // Find gives null when the roll lands on the lost row's share, and that spin adds nothing to
    // the sum.
    const SLOTS_REWARD_DATA* result = DICT_SLOTS_REWARD::Para().Find(Slot().RandomRollReward(symbols));
    if (result && result->REWARD_ITEMS.Count() > 1) paid += result->REWARD_ITEMS[1];
  }
  // The average may lie between 77.4 and 93.4, which leaves room for chance over 20000 rolls but
  // rules out 155.
  EXPECT_NEAR(paid / kSpins, 85.4, 8);

  Tap("SlotsEntry/Slots");
  Tap("PayTable/Odds");
  EXPECT_EQ(TextAt("Prizes/Line7/Label"), "No match");
  EXPECT_EQ(TextAt("Chances/Line7/Label"), "70.00%");
  EXPECT_EQ(TextAt("Chances/Line1/Label"), "0.50%");
  // The lost result has no line of its own, so the list ends at the seventh.
  EXPECT_FALSE(IsShown("Prizes/Line8"));
  Tap("SlotOdds/Frame/Close");

  // Every draw lands where no result is: the spin is paid for and counts, and wins nothing.
  Slot().randomRewards.clear();
  for (int spin = 1; spin <= 2; ++spin) {
    const double before = Coins();
    Tap("CoinSpin");
    WaitForReels();
    EXPECT_EQ(Coins(), before - GameConsts::Slot_CoinCost);
    EXPECT_EQ(TextAt("Cabinet/Message"), "No luck this time");
  }
  // Spins that win nothing still count as spins, so the next is no longer the first.
  EXPECT_FALSE(Slot().isFirst);
  // The record never saw the result, but its place in the run of ids names it.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("The table SLOTS_REWARD has no row 8053007")));
}

}  // namespace
