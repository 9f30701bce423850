/*
 * Tests two widgets on a screen added to the launched game: a button that guards a locked feature,
 * and a cell that shows an item with its count or duration. The button is tapped with and without
 * actions, before and after the unlock, and the cells are compared by the joined texts of the
 * test's own screen. Since those texts include everything shown there, a cell not under test has
 * to be hidden first.
 */
#include "data/item_tables.h"
#include "framework/game_consts.h"
#include "game/extra_screen_test.h"
#include "scenes/theme/game_widgets.h"
#include "state/inventory/obj_bag.h"
#include "state/obj_player.h"
#include "state/progress/obj_system_unlock.h"

using testing::ElementsAre;

namespace {

class WidgetsTest : public ExtraScreenTest {
 protected:
  /// Makes an item a timed one, for this launch.
  static void SetDuration(int itemId, int seconds) {
    // The table hands out constant rows, so the cast is needed to write to one.
    const_cast<ITEMS_DATA&>(DICT_ITEMS::Para()[itemId]).TIME = seconds;
  }

  /// All that the test's own screen says.
  static std::string Words() {
    std::string words;
    for (const ShownItem& item : ListShownItems()) {
      if (item.path.find("Extra/Screen/") != std::string::npos) words += item.text;
    }
    return words;
  }
};

TEST_F(WidgetsTest, ALockButtonFollowsItsOwnFeatureAndExplainsItselfWithoutAnAction) {
  constexpr int kFeature = GameConsts::SystemUnlockScoreBonus;
  Launch();
  Handle<UILockButton> gate;
  AddScreen([&](SceneObject& screen) {
    gate = theme::LockedEntry(screen, "Gate", "Icons/lock", "Open");
    gate->unlockID = kFeature;
  });
  Wait(0.1);
  const int level = ObjSystemUnlock::GetUnlockData(kFeature)->UNLOCK_GAMES;
  List<int> calls;
  // The first tap finds no actions and brings up the tip; the second must run one of the two, the
  // first action if the feature is open and the other if it is locked. The tip read at the end is
  // therefore the one from the first tap.
  const auto tapWithoutAndWithActions = [&] {
    gate->CleanListener();
    Tap("Gate");
    gate->AddListener([&] { calls.push_back(0); }, [&](int id, int unlockLevel) { calls = {id, unlockLevel}; });
    Tap("Gate");
    return TextAt("Tip/Text");
  };
  EXPECT_EQ(tapWithoutAndWithActions(), fmt::format("Unlock Lv.{}", level));

  GameSaver::Record().unlock->unlockedSystem.Add(kFeature);
  // The feature is already stored as unlocked, but an event for another id must not refresh this
  // button.
  Raise(EEventType::Logic_Unlock_System, kFeature + 1);
  EXPECT_TRUE(IsShown("Gate/Locked") && !IsShown("Gate/Open"));
  Raise(EEventType::Logic_Unlock_System, kFeature);
  EXPECT_TRUE(IsShown("Gate/Open") && !IsShown("Gate/Locked"));
  EXPECT_EQ(tapWithoutAndWithActions(), "Coming Soon!");
  // The locked round set the list to the id and the level, and the open round appended 0, so the
  // order shows which action ran when.
  EXPECT_THAT(calls, ElementsAre(kFeature, level, 0));
}

TEST_F(WidgetsTest, ItemCellsShowCountsAndDurations) {
  struct Case {
    int itemId;
    double count;
    int seconds;
    const char* currencyText;
    const char* boxText;
  };
  // A duration takes the place of the count and drops the rest of a minute: 90 s is 1Min. The
  // currency cell also reads an energy count as seconds, so 5400 is 1h30m, 3630 is 1h and 45
  // leaves the bare x, while the box shows plain numbers. For a count of 0 the currency cell shows
  // nothing and the box x0.
  constexpr Case kCases[] = {
      {GameConsts::Coin, 1500, 0, "x1.5K", "x1.5K"},    {GameConsts::Coin, 0, 0, "", "x0"},
      {GameConsts::Star, 3, 1800, "30Min", "30Min"},    {GameConsts::Star, 3, 90, "1Min", "1Min"},
      {GameConsts::Energy, 5400, 0, "x1h30m", "x5.4K"}, {GameConsts::Energy, 3630, 0, "x1h", "x3.63K"},
      {GameConsts::Energy, 90, 0, "x1m", "x90"},        {GameConsts::Energy, 45, 0, "x", "x45"},
  };
  Launch();
  SceneObject& screen = AddScreen([](SceneObject& /*screen*/) {});
  UICommonItem& currency = theme::CurrencyCell(screen, "Currency");
  UICommonItem& box = theme::BoxItemCell(screen, "Box");
  for (const Case& each : kCases) {
    SCOPED_TRACE(&each - kCases);
    // Written for every case, zero included, so that each states its item's duration itself.
    SetDuration(each.itemId, each.seconds);
    for (UICommonItem* cell : {&currency, &box}) {
      currency.Hide();
      box.Hide();
      cell->Init(each.itemId, each.count);
      cell->Show();
      EXPECT_EQ(Words(), cell == &box ? each.boxText : each.currencyText);
    }
  }
}

TEST_F(WidgetsTest, AnItemCellNeedsAnItemAndPrefersItsBoundEntry) {
  Launch();
  UICommonItem& cell = theme::CurrencyCell(AddScreen([](SceneObject& /*screen*/) {}), "Cell");
  // Shown without Init the cell has no item, and it logs an error instead of throwing.
  cell.Show();
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("UICommonItemCurrency")));

  ObjItem& cards = PlayerBag().Item(GameConsts::RespawnCardID);
  cards.count = 7;
  // The bound entry wins over what Init is given: the cell shows its 7 cards, not 99 coins.
  cell.m_obj = cards;
  cell.Init(GameConsts::Coin, 99);
  cell.Show();
  EXPECT_EQ(Words(), "x7");
}

}  // namespace
