/*
 * Makes the templates for the closet's two kinds of card, one for skins and one for floors. Each
 * builder sizes the card it is given, adds the cell component and a button to that same object,
 * and stores the widgets in the component. The looks for the different states are all built at
 * once, partly on top of each other, and the component holds them so that it can choose which to
 * show. Later children cover earlier ones, so the order of the calls matters.
 */
#include "scenes/shop/closet_cells.h"

#include "engine/ui/layout.h"
#include "scenes/shop/offer_cards.h"
#include "scenes/theme/game_widgets.h"
#include "shop/closet/ui_map_item.h"
#include "shop/closet/ui_shop_snake_skin_item.h"

using namespace theme;

namespace {

constexpr Vec2 kSkinCell{340, 272};
constexpr float kPriceHeight = 54;

/// The golden rim around the chosen card.
SceneObject& Outline(SceneObject& card) {
  // The negative inset puts the rim 7 outside the card on each side: a skin's 340 by 272 gets a
  // rim of 354 by 286.
  Image& rim = Box(card, "Outline", "Kit/frame", Fill(Insets::All(-7)), ShadesOf(Hue::Gold).body);
  rim.SetBorderScale(1.6F);
  return rim.Object();
}

// Marks made for the same parent land on the same spot, so two shown together would cover each
// other.
SceneObject& CornerMark(SceneObject& parent, std::string name, std::string_view art) {
  return Picture(parent, std::move(name), art, At(Anchor::kTopRight, {-12, -12}, {60, 60})).Object();
}

/// A price with its icon to the left, which comes and goes with the text.
Text& PriceLabel(SceneObject& section, std::string name, std::string_view art, float width) {
  Text& price = Label(section, std::move(name), "", Golden(kNormal).Left(), Sized({width, kPriceHeight}));
  Picture(price.Object(), "Icon", art, At(Anchor::kLeft, {-kPriceHeight - 4, 0}, Vec2(kPriceHeight)));
  return price;
}

void BuildPrices(UIShopSnakeSkinItem& cell) {
  // The row measures only the texts, while each icon hangs to the left of its text. The wider gap
  // and the left padding make room for the icons.
  SceneObject& section = Row(cell.Object(), "Prices", BottomBand(20, kPriceHeight), kPriceHeight + kGap);
  section.Get<RowLayout>().padding.left = kPriceHeight;
  cell.m_priceSection = section;
  cell.m_coinPirceText = PriceLabel(section, "Coins", "Icons/item_coin", 116);
  cell.m_adPirceText = PriceLabel(section, "Videos", "Icons/video", 36);
  cell.m_iapPriceText = PriceLabel(section, "Money", "Icons/feature_shop", 124);
}

void BuildSkinCell(SceneObject& card) {
  card.Rect().Set(Sized(kSkinCell));
  auto& cell = card.Add<UIShopSnakeSkinItem>();
  cell.m_uiItemRoot = card;
  cell.m_itemBtn = card.Add<Button>();
  SceneObject& face = OfferCard(card, "Face", Hue::Blue, Fill());
  // The label is a child of this face and shares its band with the prices. The locked face is
  // added later over the same area, so showing it covers the label too.
  Label(face, "Status", "Unlocked", Outlined(kNormal), BottomBand(20, kPriceHeight));
  // Under the snake, so that a locked skin still tempts in full colour.
  cell.m_lockMask = OfferCard(card, "LockedFace", Hue::Violet, Fill());
  cell.m_snakeIdle = SkinPreview(card, "Preview", Centered({4, 2}, {300, 152}), /*sways=*/false);
  cell.m_nameText = Label(card, "Name", "", Outlined(kNormal).Left(), Fill({24, 12, 70, kSkinCell.y - 68}));
  BuildPrices(cell);
  cell.m_lockIcon = CornerMark(card, "Lock", "Icons/lock");
  cell.m_usedIcon = CornerMark(card, "Worn", "Icons/check");
  cell.m_selected = Outline(card);
}

/// The swatch leaves the name beside it room for its longest word at one size for every floor.
constexpr float kSwatchSide = kFloorCellSize.y - 88;

/// The floor as a match shows it, with a few crumbs of food.
void BuildSwatch(UIMapItem& cell) {
  // Spots are measured from the swatch's middle. The farthest offset, 77, plus half a crumb, 32,
  // makes 109, which stays inside the floor's half side of 122 - 9 = 113.
  constexpr std::pair<const char*, Vec2> kCrumbs[] = {
      {"Arena/food_1_1", {-70, 62}}, {"Arena/food_1_3", {65, -68}}, {"Arena/food_1_5", {-51, -77}}};
  const Place place = At(Anchor::kLeft, {22, 5}, Vec2(kSwatchSide));
  SceneObject& swatch = Box(cell.Object(), "Swatch", "Kit/box", place, kInk).Object();
  cell.itemImage = Box(swatch, "Floor", "", Fill(Insets::All(9)));
  Box(swatch, "Rim", "Kit/frame", Fill(Insets::All(5)), kInk);
  for (const auto& [art, spot] : kCrumbs) Picture(swatch, "Food", art, Centered(spot, {64, 64}));
  cell.lockIcon = CornerMark(swatch, "Lock", "Icons/lock");
  cell.checkIcon = CornerMark(swatch, "Check", "Icons/check");
}

void BuildFloorCell(SceneObject& card) {
  card.Rect().Set(Sized(kFloorCellSize));
  auto& cell = card.Add<UIMapItem>();
  cell.m_uiItemRoot = card;
  cell.itemBtn = card.Add<Button>();
  OfferCard(card, "Face", Hue::Blue, Fill());
  BuildSwatch(cell);

  // The left inset is 22 + 244 + 14 = 280, so the least card width of 570 leaves 266 here. The
  // swatch keeps its size, so a wider card gives all its extra width to this side.
  SceneObject& side = AddRect(card, "Side", Fill({22 + kSwatchSide + 14, 26, 24, 34}));
  cell.nameText = Label(side, "Name", "", Outlined(kNormal + 6).Wrapped(), Fill({0, 0, 0, 110}));
  const Place action = BottomBand(0, 100);
  // This text, the green box and the gold box share one band, so the cell should show one at a
  // time.
  cell.usingText = Label(side, "InUse", "In use", Golden(kLarge), action);

  // The whole card takes the tap, so these only look like buttons.
  SceneObject& choose = Box(side, "Choose", "Kit/button_green", action).Object();
  Label(choose, "Label", "Use", Outlined(kNormal), Fill({0, 0, 0, 10}));
  // Despite its name, this holds the whole green box, so the drawing and its word are switched
  // together.
  cell.useText = choose;
  SceneObject& videos = Box(side, "Videos", "Kit/button_gold", action).Object();
  Picture(videos, "Icon", "Icons/video", Centered({-44, 5}, {68, 68}));
  cell.priceSection = videos;
  cell.watchCountText = Label(videos, "Count", "", Outlined(kNormal).Left(), Centered({50, 5}, {96, 70}));
  cell.cellOutline = Outline(card);
}

}  // namespace

// Nothing is built here: the template carries the builder, which needs a card to work on.
Template SkinCellTemplate() { return {"Skin", BuildSkinCell}; }
Template FloorCellTemplate() { return {"Floor", BuildFloorCell}; }
