#include "data/item_tables.h"
#include "data/shop_tables.h"
#include "engine/ui/layout.h"
#include "framework/text/count_text.h"
#include "scenes/screens.h"
#include "scenes/shop/offer_cards.h"
#include "scenes/theme/game_widgets.h"
#include "shop/offers/ui_shop.h"
#include "state/inventory/rewards_manager.h"
#include "ui/panel/build_part.h"
#include "ui/panel/row_sprites.h"

using namespace theme;

namespace {

constexpr int kNoAdsPack = 70201;
constexpr int kLuckyBag = 7040101;
constexpr int kPropOffers[] = {7030101, 7030102, 7030103, 7030104, 7030105, 7030106};
constexpr int kFreeCoins = 7030201;
constexpr int kCoinPacks[] = {70101, 70102, 70103, 70104, 70105};

constexpr float kCardGap = 16;
/// Each shelf of small offers holds six: two rows of three, or three rows of two where the screen is tall enough.
constexpr int kOffersPerShelf = 6;
/// A screen gets a third row once its cards would be at least this high.
constexpr float kLeastCardHeight = 340;
constexpr int kColumns = kOffersPerShelf / 2;
/// So narrow that the edge of a 16:9 or a 21:9 screen cuts the strip in a gap or leaves a whole button in view.
constexpr Vec2 kBigCard{456, 2 * SmallOffer::kSize.y + kCardGap};
constexpr Insets kPagePadding{22, 88, 22, 22};
constexpr float kPageHeight = kPagePadding.top + kBigCard.y + kPagePadding.bottom;

/// What changes with the height of the screen.
struct Shelves {
  /// Each page and its plate.
  List<Handle<SceneObject>> pages;
  List<Handle<GridLayout>> grids;
  List<Handle<SceneObject>> smallCards;
  List<Handle<SceneObject>> bigCards;
};

void SetHeight(SceneObject& object, float height) { object.Rect().SetSize({object.Rect().Size().x, height}); }

/// Fills the height of `body` with rows of cards, so that a tall screen shows more of them rather than bare bands.
void FollowHeight(SceneObject& body, Shelves shelves) {
  OnResize(body, [&body, shelves = std::move(shelves)] {
    const float height = body.Rect().Size().y;
    const float room = height - kPagePadding.top - kPagePadding.bottom;
    const int rows = room >= 3 * kLeastCardHeight + 2 * kCardGap ? 3 : 2;
    const float cardHeight = (room - static_cast<float>(rows - 1) * kCardGap) / static_cast<float>(rows);
    const float shelfHeight = std::max(kPageHeight, height);
    for (const auto& page : shelves.pages) SetHeight(*page, shelfHeight);
    for (const auto& grid : shelves.grids) grid->columns = kOffersPerShelf / rows;
    for (const auto& card : shelves.smallCards) SetHeight(*card, cardHeight);
    for (const auto& card : shelves.bigCards) SetHeight(*card, shelfHeight - kPagePadding.top - kPagePadding.bottom);
  });
}

/// A titled shelf, as wide as its cards. Its margin stays in view when the shop glides to it.
template <class Layout, class... Args>
SceneObject& Shelf(UIShop& shop, Shelves& shelves, UIShopPageType type, const std::string& title, std::string_view art,
                   Args... args) {
  SceneObject& page = Row(*shop.m_content, title, Sized({0, kPageHeight}));
  page.Get<RowLayout>().padding.left = kMargin;
  page.Get<RowLayout>().fit = Fit::Width;
  shop.m_shopPageObjsList.push_back({type, page});

  SceneObject& shelf = Plate(page, "Shelf", Sized({0, kPageHeight}));
  LayoutGroup& layout = shelf.Add<Layout>(args...);
  layout.padding = kPagePadding;
  layout.fit = Fit::Width;
  if constexpr (std::is_same_v<Layout, GridLayout>) shelves.grids.emplace_back(static_cast<GridLayout&>(layout));
  const IconText heading = Amount(shelf, "Heading", art, At(Anchor::kTopLeft, {26, -10}, {460, 72}));
  heading.text.SetText(title);
  heading.root.Add<IgnoreLayout>();
  shelves.pages.emplace_back(page);
  shelves.pages.emplace_back(shelf);
  return shelf;
}

template <class Cell>
Cell& AddCell(SceneObject& card, List<Handle<Cell>>& cells) {
  auto& cell = card.Add<Cell>();
  cell.m_uiItemRoot = card;
  cells.emplace_back(cell);
  return cell;
}

struct BigCardParts {
  SceneObject& card;
  /// The goods on show, in the middle of the card.
  SceneObject& stage;
};

/// A tall card that shows off `art`, and lists the (item, count) pairs of `goods` under a line of text.
BigCardParts BigCard(SceneObject& shelf, std::string name, Hue hue, std::string title, std::string_view art,
                     std::string line, const List<int>& goods) {
  SceneObject& card = OfferCard(shelf, std::move(name), hue, Sized(kBigCard));
  // The goods take whatever height the card has between its name and its contents.
  constexpr float kStageSide = 310;
  SceneObject& stage = AddRect(card, "Stage", Fill({20, 96, 20, 346}));
  SceneObject& middle = AddRect(stage, "Middle", Sized(Vec2(kStageSide)));
  OnResize(stage, [&stage, &middle] {
    // Its shine and its twinkles reach beyond it, so it keeps clear of the card's sides.
    const Vec2 room = stage.Rect().Size();
    middle.SetLocalScale(std::min(room.x * 0.8F, room.y) / kStageSide);
  });
  Shine(middle, Sized({470, 470}), Color::White().WithAlpha(0.7F));
  Bob(GlowingPicture(middle, art, Fill()).Object(), 8);
  Twinkles(middle, {190, 120});
  Label(card, "Name", std::move(title), Outlined(kLarge + 4), TopBand(20, 76, 24));
  Label(card, "Line", std::move(line), Outlined(kSmall), BottomBand(290, 50, 24));

  SceneObject& row = Row(card, "Contents", BottomBand(164, 124), 8);
  for (const List<int>& pair : RewardsManager::Pairs(goods)) {
    const IconText cell = ItemCell(row, "Item", Sized({100, 124}));
    cell.icon.SetSprite(ItemSprite(pair[0]));
    cell.text.SetText(ShortCountText(pair[1]));
  }
  return {card, middle};
}

/// Even while it swells, a thumb's height.
Place BigButtonPlace() { return BottomBand(26, 128, 44); }

void BuildNoAdsPack(UIShop& shop, SceneObject& shelf) {
  const IAP_DATA& pack = DICT_IAP::Para()[kNoAdsPack];
  const auto [card, stage] = BigCard(shelf, "NoAds", Hue::Pink, pack.DESCRIPTION, "Icons/pack_big",
                                     "No more ad breaks, plus", pack.REWARD_ITEMS);
  Wiggle(Picture(stage, "Badge", "Icons/no_ads", Centered({134, -94}, {130, 130})).Object());
  auto& cell = AddCell(card, shop.m_shopPropBigItemList);
  cell.m_iapID = pack.ID;
  cell.m_buyBtn = TextButton(card, "Buy", pack.PRICE_US_TEXT, Hue::Green, BigButtonPlace());
}

void BuildLuckyBag(UIShop& shop, SceneObject& shelf) {
  const SHOP_ITEMSPACK_DATA& bag = DICT_SHOP_ITEMSPACK::Para()[kLuckyBag];
  SceneObject& card =
      BigCard(shelf, "LuckyBag", Hue::Violet, bag.NAME, "Icons/pack_props", "Win one of these", bag.RANDOM_REWARD).card;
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

void BuildCoinPack(UIShop& shop, SceneObject& shelf, int index) {
  const CoinPackCard pack = BuildCoinPackCard(shelf, DICT_IAP::Para()[kCoinPacks[index]], index, std::size(kCoinPacks));
  auto& cell = AddCell(pack.offer.card, shop.m_shopPropItemList);
  cell.m_iapID = kCoinPacks[index];
  cell.m_numText = pack.offer.count;
  cell.m_buyBtn = pack.buy;
}

void BuildShelves(UIShop& shop, SceneObject& body) {
  Shelves shelves;
  SceneObject& deals =
      Shelf<RowLayout>(shop, shelves, UIShopPageType::Big, "Deals", "Icons/feature_newcomer", kCardGap);
  BuildPart(deals, "the no-ads pack", [&] { BuildNoAdsPack(shop, deals); });
  BuildPart(deals, "the lucky bag", [&] { BuildLuckyBag(shop, deals); });

  SceneObject& boosts =
      Shelf<GridLayout>(shop, shelves, UIShopPageType::Item, "Boosts", "Icons/speed", kColumns, Vec2(kCardGap));
  for (const int offerId : kPropOffers) BuildBundle(shop, boosts, offerId, Hue::Blue);

  SceneObject& coins =
      Shelf<GridLayout>(shop, shelves, UIShopPageType::Gold, "Gold", "Icons/item_coin", kColumns, Vec2(kCardGap));
  BuildBundle(shop, coins, kFreeCoins, Hue::Blue);
  for (int index = 0; index < std::ssize(kCoinPacks); ++index)
    BuildPart(coins, fmt::format("the coin pack {}", kCoinPacks[index]), [&] { BuildCoinPack(shop, coins, index); });

  for (const auto& card : shop.m_shopPropBigItemList) shelves.bigCards.emplace_back(card->Object());
  for (const auto& card : shop.m_shopPropItemList) shelves.smallCards.emplace_back(card->Object());
  FollowHeight(body, std::move(shelves));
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
  BuildShelves(shop, page.body);

  shop.redDot = RedDot(ui.EntrySlot(HubEntry::Shop));
}
