/*
 * Builds the shop's coin pack list and a set of separate dialogs: three of coin packs, a daily
 * gift, a discount and a page of specials. Most of the goods go on `SmallOffer` cards, whose parts
 * `PackCell` passes to a cell component, and the owning panel or list collects those cells in
 * order. The coin pack list takes its number of cards and their prices from the player's record
 * and the price table. The dialogs have fixed layouts, with many texts and pictures left empty for
 * their panels to fill.
 */
#include "scenes/shop/pack_pages.h"

#include <fmt/format.h>

#include "data/item_tables.h"
#include "engine/core/number_text.h"
#include "scenes/game_ui.h"
#include "scenes/shop/offer_cards.h"
#include "shop/packs/coin_pack_pages.h"
#include "shop/unplaced/spare_pack_pages.h"
#include "shop/unplaced/ui_shop_daily.h"
#include "shop/unplaced/ui_shop_discount.h"
#include "shop/unplaced/ui_shop_promotion.h"
#include "state/shop/obj_shop.h"
#include "state/shop/obj_shop_packs.h"
#include "ui/panel/build_part.h"

using namespace theme;

namespace {

constexpr int kCoinPacks = 5;
constexpr int kDiscountGoods = 4;
constexpr float kCardGap = 16;

// Any `Cell` with these three members will do. The component goes on the card itself, and it is
// given the widgets that `offer` refers to, so the `SmallOffer` may be a short-lived local.
template <class Cell>
Cell& PackCell(const SmallOffer& offer) {
  auto& cell = offer.card.Add<Cell>();
  cell.m_uiItemRoot = offer.card;
  cell.m_icon = offer.icon;
  cell.m_rewardsCountTxt = offer.count;
  return cell;
}

template <class Cell>
void BuildCoinPacks(UIShopPackList& list, SceneObject& parent) {
  // Five cards of 296 with four gaps of 16 take 1544, which fits the coin dialog's width of 1680.
  SceneObject& row = Row(parent, "Packs", Fill(), kCardGap);
  for (int i = 0; i < kCoinPacks; ++i) {
    // The first four cards are violet and the fifth, where i + 1 equals `kCoinPacks`, is pink.
    const SmallOffer offer(row, fmt::format("Pack{}", i + 1), i + 1 < kCoinPacks ? Hue::Violet : Hue::Pink,
                           CoinPackArt(i));
    offer.title.SetText("Coins");
    auto& cell = PackCell<Cell>(offer);
    const ButtonParts buy = TextButton(offer.card, "Buy", "", Hue::Green, SmallOffer::ButtonPlace());
    cell.m_buyBtn = buy;
    cell.m_buttonPriceTxt = buy.label;
    // Only coin cells have a video button. `if constexpr` drops this line for other cell types,
    // which therefore need no `m_adBtn`. The button takes the same place as Buy, so the cell has
    // to choose between them.
    if constexpr (std::is_same_v<Cell, UIShopCoinItem>) {
      cell.m_adBtn = VideoButton(offer.card, "Video", "Free", SmallOffer::ButtonPlace());
    }
    // Cells are added from left to right, so a cell's index in the list is also its place in the
    // row.
    list.m_items.emplace_back(cell);
  }
}

/// The dialog's cross closes a panel that has no close button of its own.
template <class Panel>
Panel& ClosablePanel(GameUI& ui, const DialogParts& dialog) {
  auto& panel = ui.AddPanel<Panel>(dialog.root);
  OnTap(dialog.close, &panel, [&panel] { panel.Hide(); });
  return panel;
}

DialogParts CoinDialog(GameUI& ui, std::string name) {
  return Dialog(ui.popups, std::move(name), "COINS", {.size = {1680, 560}, .hasActions = false});
}

// For a `Panel` that is itself a pack list and has its own `m_closeButton`: the cross is handed
// over to it, with no tap handler attached here.
template <class Panel, class Cell>
void BuildCoinsAlone(GameUI& ui, std::string name) {
  const DialogParts dialog = CoinDialog(ui, std::move(name));
  auto& list = ui.AddPanel<Panel>(dialog.root);
  list.m_closeButton = dialog.close;
  BuildCoinPacks<Cell>(list, dialog.body);
}

IconText Countdown(SceneObject& parent, const Place& place) {
  const IconText countdown = Counter(parent, "Countdown", "Icons/clock", place);
  // Cleared so that no made-up time shows before the panel writes the real one.
  countdown.text.SetText("");
  return countdown;
}

void BuildDailyGift(GameUI& ui) {
  const DialogParts dialog = Dialog(ui.popups, "ShopDaily", "DAILY GIFT", {.size = {860, 720}});
  auto& daily = ClosablePanel<UIShopDaily>(ui, dialog);
  Shine(dialog.body, Centered({0, 20}, {480, 480}), ShadesOf(Hue::Gold).body);
  daily.m_rewardImg = Picture(dialog.body, "Icon", "", Centered({0, 40}, {240, 240}));
  daily.m_rewardCountTxt = Label(dialog.body, "Count", "", Golden(kTitle), BottomBand(10, 100));
  // The claim button and the countdown stand in the same row of actions. The panel gets the
  // countdown's root as well as its text, so it can hide the clock along with the time.
  daily.m_btn = TextButton(dialog.actions, "Claim", "Claim", Hue::Green);
  const IconText countdown = Countdown(dialog.actions, Sized(kCounterSize));
  daily.m_noFinish = countdown.root;
  daily.m_refreshTime = countdown.text;
}

void BuildDiscount(GameUI& ui) {
  const DialogParts dialog = Dialog(ui.popups, "ShopDiscount", "", {.size = {1140, 680}});
  auto& discount = ClosablePanel<UIShopDiscount>(ui, dialog);
  discount.m_nameTxt = dialog.title;
  discount.m_refreshTimeTxt = Countdown(dialog.body, At(Anchor::kTop, {0, -10}, kCounterSize)).text;
  // The badge hangs on the frame and not in the body, so that it can stick out 40 past the left
  // edge. The label is its child and wiggles with it.
  SceneObject& badge =
      Wiggle(Box(dialog.frame, "Discount", "Kit/round_pink", At(Anchor::kTopLeft, {-40, 0}, {190, 190})).Object());
  discount.m_ReduceRatioTxt = Label(badge, "Label", "", Outlined(kLarge), Fill({20, 20, 20, 30}));

  SceneObject& goods = Row(dialog.body, "Goods", BottomBand(20, 230));
  // The four cells of 230 take 920 of the dialog's 1140, leaving 220 for gaps and margins.
  for (int i = 0; i < kDiscountGoods; ++i) {
    const IconText parts = ItemCell(goods, fmt::format("Item{}", i + 1), Sized({230, 230}));
    auto& cell = parts.root.Add<UIShopDiscountItem>();
    cell.m_uiItemRoot = parts.root;
    cell.m_iconImg = parts.icon;
    cell.m_countTxt = parts.text;
    discount.m_shopDailyItems.emplace_back(cell);
  }

  discount.m_oldPriceTxt = Label(dialog.actions, "OldPrice", "", Caption(kLarge), Sized({170, 80}));
  // The strike is a child of the old price, so it moves and hides with it. At 150 wide it stops 10
  // short of each end of the 170 label.
  Box(discount.m_oldPriceTxt->Object(), "Strike", "", Sized({150, 6}), ShadesOf(Hue::Pink).body).SetSolid(true);
  const ButtonParts buy = TextButton(dialog.actions, "Buy", "", Hue::Green, Sized(kWideButtonSize));
  discount.m_getBtn = buy;
  discount.m_newPriceTxt = buy.label;
}

UIShopPromotionItem& BuildPromotionCell(SceneObject& row, int slot) {
  const SmallOffer offer(row, fmt::format("Slot{}", slot + 1), Hue::Blue, "");
  auto& cell = PackCell<UIShopPromotionItem>(offer);
  // The slot number counts from 0, as the loop in `BuildPromotion` does, while the object's name
  // counts from 1.
  cell.m_num = slot;
  // Free, Buy, Trade and the sold-out box all take this one place, so the cell must show the one
  // that fits the offer.
  const Place place = SmallOffer::ButtonPlace();
  cell.m_freeBtn = TextButton(offer.card, "Free", "Free", Hue::Green, place);
  const ButtonParts coins = PriceButton(offer.card, "Buy", "", place);
  cell.m_coinBuyBtn = coins;
  cell.m_coinPriceTxt = coins.label;
  const ButtonParts other = IconTextButton(offer.card, "Trade", "Icons/bag", "", Hue::Green, place);
  cell.m_diamondbuyBtn = other;
  cell.m_diamondPriceTxt = other.label;
  // This is a plain box with a label, not a button, so no tap handler or button reference goes
  // with it.
  cell.m_diamondbuyGrayBtn = Box(offer.card, "SoldOut", "Kit/button_grey", place).Object();
  Label(*cell.m_diamondbuyGrayBtn, "Label", "Sold out", Outlined(kSmall), Fill({0, 0, 0, 10}));
  return cell;
}

void BuildPromotion(GameUI& ui) {
  const DialogParts dialog = Dialog(ui.popups, "ShopPromotion", "SPECIALS", {.size = {1500, 930}, .hasActions = false});
  auto& promotion = ClosablePanel<UIShopPromotion>(ui, dialog);
  // The right inset of 440 keeps the grid clear of the refresh column, which is 400 wide. Three
  // cards of 296 with two gaps of 16 need 920.
  SceneObject& grid = Grid(dialog.body, "Offers", Fill({0, 0, 440, 0}), 3, kCardGap);
  // The count comes from the promotion's own state class, so there is one cell for each of its
  // slots.
  for (int slot = 0; slot < ObjShopPromotion::kSlotCount; ++slot) {
    promotion.m_itemList.emplace_back(BuildPromotionCell(grid, slot));
  }

  SceneObject& side = Column(dialog.body, "Refresh", At(Anchor::kRight, {0, 0}, {400, 700}));
  Label(side, "Next", "New offers in", Inked(kNormal), Sized({400, 60}));
  promotion.m_countdown = Countdown(side, Sized(kCounterSize)).text;
  Label(side, "Now", "or right now", Caption(kSmall), Sized({400, 100}));
  promotion.m_adBtn = VideoButton(side, "Video", "Free", Sized(kButtonSize));
  // The price shown comes from the panel's own constant, so a change there reaches this button
  // too.
  promotion.m_useDiamondBtn = PriceButton(side, "Buy", ToText(UIShopPromotion::kRefreshPrice));
}

}  // namespace

// The player's shop record must be in place before this runs, as the number of cards is read from
// it once, here. A pack added to the record later gets no card from this call.
void BuildCoinPackList(GameUI& ui, SceneObject& parent, const Place& place) {
  auto& list = ui.AddHost<UIShopDiamond>();
  list.m_uiRoot = AddRect(parent, "CoinPacks", place);
  SceneObject& row = Row(*list.m_uiRoot, "Packs", Fill(), kCardGap);
  // The list binds its cells to the record's packs in this order when it starts.
  const auto& packs = PlayerShop().shopDiamond->shopItems;
  for (int i = 0; i < packs.Count(); ++i) {
    // The empty handle is added before its card is built, which fixes its place: entry i belongs
    // to pack i whatever happens while that card is being built.
    Handle<UIShopDiamondItem>& cell = list.m_items.emplace_back();
    BuildPart(row, fmt::format("the coin pack {}", packs[i]->tableId), [&] {
      // The pack's `tableId` finds the row with its name and price. The heap of coins and the
      // best-buy tag depend only on i, so the record must list its packs from the smallest up.
      const CoinPackCard card = BuildCoinPackCard(row, DICT_IAP::Para()[packs[i]->tableId], i, packs.Count());
      cell = PackCell<UIShopDiamondItem>(card.offer);
      cell->m_buyBtn = card.buy;
      cell->m_buttonPriceTxt = card.buy.label;
    });
  }
}

void BuildSparePackPages(GameUI& ui) {
  BuildCoinsAlone<UIShopDiamondAlone, UIShopDiamondItem>(ui, "ShopDiamondAlone");
  BuildCoinsAlone<UIShopCoinAlone, UIShopCoinItem>(ui, "ShopCoinAlone");
  const DialogParts coins = CoinDialog(ui, "ShopCoin");
  // `ClosablePanel` returns the new panel, which is itself the list that takes the cells.
  BuildCoinPacks<UIShopCoinItem>(ClosablePanel<UIShopCoin>(ui, coins), coins.body);
  BuildDailyGift(ui);
  BuildDiscount(ui);
  BuildPromotion(ui);
}
