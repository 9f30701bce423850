#include "data/item_tables.h"
#include "data/shop_tables.h"
#include "engine/ui/layout.h"
#include "framework/text/count_text.h"
#include "scenes/screens.h"
#include "scenes/shop/offer_cards.h"
#include "scenes/theme/game_widgets.h"
#include "shop/offers/ui_shop.h"
#include "state/inventory/rewards_manager.h"
#include "ui/panel/row_sprites.h"

using namespace theme;

namespace {

constexpr int kNoAdsPack = 70201;
constexpr int kLuckyBag = 7040101;
constexpr int kPropOffers[] = {7030101, 7030102, 7030103, 7030104, 7030105, 7030106};
constexpr int kFreeCoins = 7030201;
constexpr int kCoinPacks[] = {70101, 70102, 70103, 70104, 70105};
constexpr int kBestCoinPack = 70105;

constexpr float kCardGap = 16;
constexpr int kColumns = 3;
constexpr Vec2 kBigCard{500, 2 * SmallOffer::kSize.y + kCardGap};
constexpr Insets kPagePadding{22, 88, 22, 22};
constexpr float kPageHeight = kPagePadding.top + kBigCard.y + kPagePadding.bottom;

/// A titled shelf, as wide as its cards. Its margin stays in view when the shop glides to it.
template <class Layout, class... Args>
SceneObject& Shelf(UIShop& shop, UIShopPageType type, const std::string& title, std::string_view art, Args... args) {
  SceneObject& page = Row(*shop.m_content, title, Sized({0, kPageHeight}));
  page.Get<RowLayout>().padding.left = kMargin;
  page.Get<RowLayout>().fit = Fit::Width;
  shop.m_shopPageObjsList.push_back({type, page});

  SceneObject& shelf = Plate(page, "Shelf", Sized({0, kPageHeight}));
  LayoutGroup& layout = shelf.Add<Layout>(args...);
  layout.padding = kPagePadding;
  layout.fit = Fit::Width;
  const IconText heading = Amount(shelf, "Heading", art, At(Anchor::kTopLeft, {26, -10}, {460, 72}));
  heading.text.SetText(title);
  heading.root.Add<IgnoreLayout>();
  return shelf;
}

template <class Cell>
Cell& AddCell(SceneObject& card, List<Handle<Cell>>& cells) {
  auto& cell = card.Add<Cell>();
  cell.m_uiItemRoot = card;
  cells.emplace_back(cell);
  return cell;
}

/// A tall card that shows off `art`, and lists the (item, count) pairs of `goods` under a line of text.
SceneObject& BigCard(SceneObject& shelf, std::string name, Hue hue, std::string title, std::string_view art,
                     std::string line, const List<int>& goods) {
  SceneObject& card = OfferCard(shelf, std::move(name), hue, Sized(kBigCard));
  SceneObject& stage = AddRect(card, "Stage", Centered({0, 124}, {310, 310}));
  Shine(stage, Sized({470, 470}), Color::White().WithAlpha(0.7F));
  Bob(GlowingPicture(stage, art, Fill()).Object(), 8);
  Twinkles(stage, {190, 120});
  Label(card, "Name", std::move(title), Outlined(kLarge + 4), TopBand(20, 76, 24));
  Label(card, "Line", std::move(line), Outlined(kSmall), BottomBand(282, 50, 24));

  SceneObject& row = Row(card, "Contents", BottomBand(164, 112), 8);
  for (const List<int>& pair : RewardsManager::Pairs(goods)) {
    const IconText cell = ItemCell(row, "Item", Sized({106, 112}));
    cell.icon.SetSprite(ItemSprite(pair[0]));
    cell.text.SetText(CountText(pair[1]));
  }
  return card;
}

Place BigButtonPlace() { return BottomBand(30, 120, 50); }

void BuildNoAdsPack(UIShop& shop, SceneObject& shelf) {
  const IAP_DATA& pack = DICT_IAP::Para()[kNoAdsPack];
  SceneObject& card = BigCard(shelf, "NoAds", Hue::Pink, pack.DESCRIPTION, "Icons/pack_big", "No more ad breaks, plus",
                              pack.REWARD_ITEMS);
  Wiggle(Picture(card, "Badge", "Icons/no_ads", Centered({150, 30}, {140, 140})).Object());
  auto& cell = AddCell(card, shop.m_shopPropBigItemList);
  cell.m_iapID = pack.ID;
  cell.m_buyBtn = TextButton(card, "Buy", pack.PRICE_US_TEXT, Hue::Green, BigButtonPlace());
}

void BuildLuckyBag(UIShop& shop, SceneObject& shelf) {
  const SHOP_ITEMSPACK_DATA& bag = DICT_SHOP_ITEMSPACK::Para()[kLuckyBag];
  SceneObject& card =
      BigCard(shelf, "LuckyBag", Hue::Violet, bag.NAME, "Icons/pack_props", "Win one of these", bag.RANDOM_REWARD);
  auto& cell = AddCell(card, shop.m_shopPropBigItemList);
  cell.m_itemID = bag.ID;
  cell.m_buyBtn = TextButton(card, "Free", "Free today!", Hue::Green, BigButtonPlace());
  RedDot(Pulse(cell.m_buyBtn->Object(), 0.025F));
  cell.m_adBtn = VideoButton(card, "Video", "Open another", BigButtonPlace());
}

void BuildBundle(UIShop& shop, SceneObject& shelf, int offerId, Hue hue) {
  const SmallOffer offer(shelf, fmt::format("Offer{}", offerId), hue, "");
  offer.icon.Object().SetLocalScale(0.88F);
  auto& cell = AddCell(offer.card, shop.m_shopPropItemList);
  cell.m_itemID = offerId;
  cell.m_nameText = offer.title;
  cell.m_icon = offer.icon;
  cell.m_numText = offer.count;
  const ButtonParts buy = PriceButton(offer.card, "Buy", "", SmallOffer::ButtonPlace());
  cell.m_buyBtn = buy;
  cell.m_priceText = buy.label;
  cell.m_adBtn = VideoButton(offer.card, "Video", "Free", SmallOffer::ButtonPlace());
}

void BuildCoinPack(UIShop& shop, SceneObject& shelf, const IAP_DATA& pack, std::string_view art) {
  const bool best = pack.ID == kBestCoinPack;
  const SmallOffer offer(shelf, fmt::format("Pack{}", pack.ID), best ? Hue::Pink : Hue::Violet, art);
  offer.title.SetText(pack.DESCRIPTION);
  if (best) Wiggle(*Tag(offer.card, "Best", "BEST", At(Anchor::kLeft, {-8, 84}, {112, 50})).Object().Parent());
  auto& cell = AddCell(offer.card, shop.m_shopPropItemList);
  cell.m_iapID = pack.ID;
  cell.m_numText = offer.count;
  cell.m_buyBtn = TextButton(offer.card, "Buy", pack.PRICE_US_TEXT, Hue::Green, SmallOffer::ButtonPlace());
}

void BuildShelves(UIShop& shop) {
  SceneObject& deals = Shelf<RowLayout>(shop, UIShopPageType::Big, "Deals", "Icons/feature_newcomer", kCardGap);
  BuildNoAdsPack(shop, deals);
  BuildLuckyBag(shop, deals);

  SceneObject& boosts =
      Shelf<GridLayout>(shop, UIShopPageType::Item, "Boosts", "Icons/speed", kColumns, Vec2(kCardGap));
  for (const int offerId : kPropOffers) BuildBundle(shop, boosts, offerId, Hue::Blue);

  SceneObject& coins =
      Shelf<GridLayout>(shop, UIShopPageType::Gold, "Gold", "Icons/item_coin", kColumns, Vec2(kCardGap));
  BuildBundle(shop, coins, kFreeCoins, Hue::Blue);
  for (int size = 0; const int packId : kCoinPacks) {
    BuildCoinPack(shop, coins, DICT_IAP::Para()[packId], CoinPackArt(size++));
  }
}

}  // namespace

void BuildShop(GameUI& ui) {
  const PageParts page = Page(ui.popups, "ShopPopUp", "SHOP");
  auto& shop = ui.AddPanel<UIShop>(page.root);
  shop.m_closeBtn = page.back;
  CoinCounter(ui, page.root, CounterLayer::Shop);

  // The strip runs from one edge of the screen to the other.
  const Place edgeToEdge = Fill(Insets::Sides(-kMargin, 0));
  shop.m_content = ScrollList(page.body, "Strip", edgeToEdge, Orientation::Horizontal, 1, 0).Content();
  shop.m_content->Get<RowLayout>().padding.right = kMargin;
  BuildShelves(shop);

  shop.redDot = RedDot(ui.EntrySlot(HubEntry::Shop));
}
