/*
 * Builds the starter pack dialog and its hub entry, and hands the widgets to a UINewcomerPackage.
 * The offer, with a skin card on the left and goods and a price on the right, hangs under one
 * root. The note for an ended offer is a sibling of that root and starts hidden, so either can be
 * shown without the other. The skin's name, the prices and the time left get no text here.
 */
#include "scenes/screens.h"
#include "scenes/shop/offer_cards.h"
#include "scenes/theme/game_widgets.h"
#include "shop/rewards/ui_newcomer_package.h"

using namespace theme;

namespace {

constexpr int kItemCells = 3;
constexpr float kSkinWidth = 660;

void BuildSkinCard(UINewcomerPackage& panel, SceneObject& offer) {
  // Both anchors lie on the left edge, so the negative right inset alone gives the card its width
  // of 660.
  SceneObject& card =
      OfferCard(offer, "Skin", Hue::Violet, Between(Anchor::kBottomLeft, Anchor::kTopLeft, {0, 0, -kSkinWidth, 0}));
  Shine(card, Centered({0, 20}, {600, 600}));
  Twinkles(card, {260, 190});
  Label(card, "Caption", "Exclusive skin", Outlined(kNormal), TopBand(26, 60));
  panel.snakeIdle = SkinPreview(card, "Preview", Centered({0, 14}, {610, 290}));
  panel.giftSkinText = Label(card, "Name", "", Golden(kTitle + 12), BottomBand(40, 110, kGap));
}

void BuildPrice(UINewcomerPackage& panel, SceneObject& side) {
  panel.originalPrice = Label(side, "Worth", "", Caption(kLarge), At(Anchor::kBottom, {0, 156}, {240, 70}));
  // A thin bar tilted across the original price to strike it out. As a child of the label it moves
  // and hides with it.
  Image& stroke = Box(panel.originalPrice->Object(), "Stroke", "", Sized({190, 7}), ShadesOf(Hue::Pink).body);
  stroke.SetSolid(true);
  stroke.Object().SetLocalRotation(10);

  const ButtonParts buy = TextButton(side, "Buy", "", Hue::Green, At(Anchor::kBottom, {0, 0}, {500, 150}));
  panel.buyBtn = buy;
  panel.price = buy.label;
  Pulse(buy.Object(), 0.025F);
  // The parent is what wiggles, so that the tag moves as a whole and not just its text.
  Wiggle(*Tag(buy.Object(), "Discount", "70% OFF", At(Anchor::kTopRight, {44, 30}, {216, 64})).Object().Parent());
}

void BuildGoods(UINewcomerPackage& panel, SceneObject& offer) {
  SceneObject& side = AddRect(offer, "Goods", Fill({kSkinWidth + 36, 0, 0, 0}));
  const IconText time = Counter(side, "TimeLeft", "Icons/clock", At(Anchor::kTop, {0, -8}, {420, 72}));
  time.root.Get<Image>().SetColor(kInk);
  panel.timeText = time.text;
  Label(side, "Caption", "A head start, this once only!", Inked(kNormal), TopBand(100, 60));
  SceneObject& items = Row(side, "Items", TopBand(178, 200), 16);
  for (int i = 1; i <= kItemCells; ++i) {
    panel.itemCells.emplace_back(CurrencyCell(items, fmt::format("Item{}", i), Sized({196, 196})));
    // Cells pop in one after another, with 0.08, 0.16 and 0.24 for the three.
    PopIn(panel.itemCells.back()->Object(), 0.08F * static_cast<float>(i));
  }
  BuildPrice(panel, side);
}

SceneObject& BuildEndedNote(SceneObject& body) {
  SceneObject& note = Hidden(AddRect(body, "Ended"));
  Shine(note, Centered({0, 70}, {560, 560}), ShadesOf(Hue::Gold).body);
  Bob(Picture(note, "Gift", "Icons/pack_newcomer", Centered({0, 70}, {380, 380})).Object());
  Label(note, "Note", "That's it for this offer. Happy wiggling!", Inked(kLarge), BottomBand(30, 90));
  return note;
}

}  // namespace

void BuildNewcomerPack(GameUI& ui) {
  auto dialog = Dialog(ui.popups, "NewcomerPack", "STARTER PACK", {.size = {1440, 790}, .hasActions = false});
  auto& panel = ui.AddPanel<UINewcomerPackage>(dialog.root);
  panel.closeBtn = dialog.close;
  // Has to be set before the two builders below, which are given the object it points to.
  panel.newcomerPackage = AddRect(dialog.body, "Offer");
  BuildSkinCard(panel, *panel.newcomerPackage);
  BuildGoods(panel, *panel.newcomerPackage);
  panel.endedNote = BuildEndedNote(dialog.body);

  panel.giftPackBtn = LockedEntry(ui.EntrySlot(HubEntry::Newcomer), "Newcomer", "Icons/feature_newcomer", "Starter");
  // Relies on the entry having a child named "Icon".
  Wiggle(*panel.giftPackBtn->unlockButton->FindBelow("Icon"));
}
