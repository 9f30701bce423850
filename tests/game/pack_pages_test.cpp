/*
 * Builds the shop's pack pages over the running game, buys from them and checks coins, labels and
 * renewals. A test first adds table rows, then stocks the record with packs, then builds the pages
 * and opens one by event. Each test starts with 100 coins, and the expected sums follow from that.
 * Moving the clock stands in for waiting hours.
 */
#include "scenes/shop/pack_pages.h"

#include "data/item_tables.h"
#include "engine/scene/scenes.h"
#include "framework/events/events.h"
#include "scenes/game_ui.h"
#include "state/inventory/obj_bag.h"
#include "state/obj_player.h"
#include "state/profile/obj_tile.h"
#include "state/shop/obj_shop.h"
#include "support/game_test.h"
#include "ui/panel/pack_page_events.h"

namespace {

constexpr int kCoin = GameConsts::Coin;
constexpr int kMagnet = 2020103;
constexpr double kHour = 3600;

/// The pages in a frame of their own over the hub, with the offers that a test has stocked.
class PackPagesTest : public GameTest {
 protected:
  PackPagesTest() {
    Launch(1, [] { PlayerBag().Item(kCoin).count = 100; });
  }

  // The table is handed out as read-only, hence the cast. Rows are added before Stock, so they are
  // there when its Init runs.
  template <class Row>
  static void AddRow(const Row& row) {
    const_cast<Table<Row>&>(TableHolder<Row>::Para()).Add(row.ID, row);
  }

  // Replaces the record's own pointer with a fresh set, so it comes before the pages are built.
  template <class Packs>
  static void Stock(std::shared_ptr<Packs>& packs) {
    packs = std::make_shared<Packs>();
    packs->Init();
  }

  void BuildPages() {
    Scenes::FindLoaded("GameUI")->AddChild("Spare", [](SceneObject& scene) {
      GameUI ui(scene);
      BuildCoinPackList(ui, ui.homePage, Fill());
      BuildSparePackPages(ui);
    });
    Wait(0.5);
  }

  void Open(EEventType event) {
    Raise(event);
    Wait(1.1);
  }

  static double Coins() { return PlayerBag().Count(kCoin); }
  static bool Floats(std::string_view text) {
    return std::ranges::any_of(ListShownItems(), [text](const ShownItem& item) { return item.text == text; });
  }
};

TEST_F(PackPagesTest, TheCoinListSellsTheRecordsPacksAndOnlyTheBoughtOneFloats) {
  BuildPages();
  Tap("Home/CoinPacks/Packs/Pack7020101/Buy");
  Game().Tap("Actions/Confirm");
  EXPECT_EQ(Coins(), 600);
  EXPECT_TRUE(Floats("+500"));
  // What another pack would pay must not float up along with the bought one's 500.
  EXPECT_FALSE(Floats("+1.3K"));

  // The families that are not stocked have nothing to show.
  for (const EEventType event : {EEventType::Logic_Show_UIShopDiscount, EEventType::Logic_Show_UIShopPromotion})
    Open(event);
  EXPECT_FALSE(IsShown("ShopDiscount") || IsShown("ShopPromotion") || IsShown("ShopDaily"));
}

TEST_F(PackPagesTest, AVideoPaysForACoinPackAndClosingOffersAnother) {
  AddRow(IAP_DATA{.ID = 1, .SHOP_TYPE = 1, .BUY_TYPE = 2, .REWARD_ITEMS = {kCoin, 50}});
  Stock(PlayerShop().shopCoin);
  BuildPages();
  Open(EEventType::Logic_Show_UIAloneCoinShop);
  Tap("Pack1/Video");
  WatchVideo();
  EXPECT_EQ(Coins(), 150);

  // Shared with the listener, so the value lives as long as the listener does, even past the end
  // of this test's body.
  const auto offered = std::make_shared<std::optional<ADRewardType>>();
  Listen(EEventType::Logic_Show_UIADReward, offered.get(),
         [offered](const IEvent& evt) { *offered = evt.GetParam1<ADRewardType>(); });
  Tap("ShopCoinAlone/Frame/Close");
  // If the event never came, the optional is empty and compares unequal, so the check fails
  // cleanly.
  EXPECT_EQ(*offered, ADRewardType::Coin);
}

TEST_F(PackPagesTest, TheDailyGiftIsGivenOnceADay) {
  GameSaver::Record().tile->m_currentChapter += 34;
  ObjShopItem& gift = PlayerShop().shopDaily->CreateItem(1);
  gift.buyType = ShopBuyType::Free;
  gift.rewards.Set(kCoin, 30);
  BuildPages();
  Game().Tap("ShopDaily/Frame/Actions/Claim");
  EXPECT_FALSE(IsShown("ShopDaily/Frame/Actions/Claim"));
  // Just under 14 hours are left, so moving the clock by 14 below reaches the next gift.
  EXPECT_THAT(TextAt("Countdown/Count"), testing::StartsWith("13:59:"));
  EXPECT_EQ(Coins(), 130);

  Game().MoveClock(14 * kHour);
  Wait(1.1);
  EXPECT_TRUE(IsShown("ShopDaily/Frame/Actions/Claim"));
}

TEST_F(PackPagesTest, TheDiscountChangesWhenBoughtAndAfterEightHours) {
  AddRow(SHOP_DISCOUNTPACK_DATA{.ID = 9, .DISCOUNT_TEXT = 0.3F});
  IAP_DATA pack{.ID = 1,
                .NAME = "Small",
                .SHOP_TYPE = 3,
                .BUY_TYPE = 5,
                .REWARD_ITEMS = {kCoin, 700, kMagnet, 2},
                .DISCOUNT_PACK = 9,
                .PRICE_US_TEXT = "$1.40"};
  AddRow(pack);
  pack.ID = 2;
  pack.NAME = "Large";
  AddRow(pack);
  Stock(PlayerShop().shopDiscount);
  BuildPages();
  Open(EEventType::Logic_Show_UIShopDiscount);
  EXPECT_EQ(TextAt("Discount/Label"), "30%\nOFF");
  // The old price is worked back from the discount: 1.40 / (1 - 0.3) = 2.00.
  EXPECT_EQ(TextAt("OldPrice"), "2.00");
  // The pack holds two kinds of goods, coins and magnets, so the third place stays hidden.
  EXPECT_FALSE(IsShown("Goods/Item3"));

  Tap("ShopDiscount/Frame/Actions/Buy");
  Tap("Actions/Confirm");
  EXPECT_EQ(Coins(), 800);
  EXPECT_EQ(TextAt("ShopDiscount/Frame/Ribbon/Title"), "Large");
  // Eight hours bring the first pack back, although it has been bought.
  Game().MoveClock(8 * kHour);
  Wait(1);
  EXPECT_EQ(TextAt("ShopDiscount/Frame/Ribbon/Title"), "Small");
}

TEST_F(PackPagesTest, APromotionSellsOutUntilCoinsOrTimeRenewIt) {
  AddRow(SHOP_PROMOTION_DATA{.ID = 1,
                             .SHOP_TYPE = 6,
                             .BUY_TYPE = 3,
                             .MAX_BUY_COUNT = 1,
                             .REWARD_ITEMS = {kMagnet, 2},
                             .PRICE = {kCoin, 35},
                             .DISPLAY_INDEX = 1});
  Stock(PlayerShop().shopPromotion);
  BuildPages();
  Open(EEventType::Logic_Show_UIShopPromotion);
  Tap("Slot1/Buy");
  EXPECT_EQ(TextAt("Slot1/Count"), "1/1");
  EXPECT_TRUE(IsShown("Slot1/SoldOut"));
  Tap("Refresh/Buy");
  Tap("Slot1/Buy");
  // Two purchases at 35 and one refresh leave 10 of the 100 coins, so the refresh cost 20.
  EXPECT_EQ(Coins(), 10);

  // The 10 coins left do not pay for another refresh, so the slot stays sold out.
  Tap("Refresh/Buy");
  EXPECT_TRUE(IsShown("Slot1/SoldOut"));
  // Time renews the offer for nothing, and the count of purchases starts again at zero.
  Game().MoveClock(4 * kHour);
  Wait(1.1);
  EXPECT_EQ(TextAt("Slot1/Count"), "0/1");
}

}  // namespace
