/*
 * Lays out the dialog that offers the silver and the golden race pass side by side, with the
 * player's race coins in a counter at the corner. BuildOffer makes one card from the pass's entry
 * in the purchase table, and BuildSlot adds a line for each reward in it. Both return plain groups
 * of handles, which BuildRacePasses stores in the panel component.
 */
#include "data/item_tables.h"
#include "framework/game_consts.h"
#include "home/activities/ui_activity_passport.h"
#include "scenes/game_ui.h"
#include "scenes/screens.h"
#include "scenes/theme/theme.h"
#include "ui/panel/build_part.h"

using namespace theme;

namespace {

UIActivityPassport::Slot BuildSlot(SceneObject& list) {
  SceneObject& line = AddRect(list, fmt::format("Slot{}", list.ChildCount()), Sized({600, 78}));
  Image& icon = Picture(line, "Icon", "", At(Anchor::kLeft, {0, 0}, {78, 78}));
  // The name stops 160 before the line's right end, and the count starts at 440 of 600, so the two
  // meet without overlapping.
  return {
      .desc = Label(line, "Name", "", Inked(kCompact).Left(), Fill({100, 0, 160, 0})),
      .icon = icon,
      .num = Label(line, "Count", "", Golden(kNormal + 4).Right(), Fill({440, 0, 0, 0})),
      .tick = Picture(icon.Object(), "Tick", "Icons/check", At(Anchor::kBottomRight, {16, -6}, {50, 50})).Object(),
  };
}

UIActivityPassport::Offer BuildOffer(SceneObject& row, std::string name, int packId, std::string_view art, Hue hue) {
  const IAP_DATA& pack = DICT_IAP::Para()[packId];
  SceneObject& card = Card(row, std::move(name), Sized({680, 730}));
  SceneObject& head = Showcase(card, "Head", TopBand(16, 200, 16), {-196, 0}, hue);
  Bob(Picture(head, "Icon", art, Centered({-196, 0}, {190, 190})).Object(), 5);
  Label(head, "Name", pack.DESCRIPTION, Outlined(kLarge + 6).Left(), Centered({116, 28}, {390, 80}));
  Label(head, "Terms", "Lasts for this race", Outlined(kSmall).Left(), Centered({116, -38}, {390, 50}));

  UIActivityPassport::Offer offer{.card = card};
  SceneObject& list = Column(card, "Contents", Fill({0, 224, 0, 156}), 8);
  // The reward list is flat and two of its numbers make one slot, so four numbers give two slots.
  // The contents area is 730 - 224 - 156 = 350 high: four slots need 4 * 78 + 3 * 8 = 336 and fit,
  // while five would need 422.
  for (int i = 0; i < pack.REWARD_ITEMS.Count() / 2; ++i) offer.slots.push_back(BuildSlot(list));

  const Place footer = At(Anchor::kBottom, {0, 26}, {400, 120});
  offer.buy = TextButton(card, "Buy", pack.PRICE_US_TEXT, Hue::Green, footer);
  // The mark is centred on the buy button, 44 to 128 against 26 to 146 from the card's bottom, as
  // the two stand for the same spot.
  const IconText owned = Amount(card, "Owned", "Icons/check", At(Anchor::kBottom, {0, 44}, {320, 84}));
  owned.text.SetText("Owned");
  offer.owned = owned.root;
  return offer;
}

}  // namespace

void BuildRacePasses(GameUI& ui) {
  auto dialog = Dialog(ui.popups, "RacePasses", "RACE PASSES", {.size = {1496, 920}, .hasActions = false});
  auto& panel = ui.AddPanel<UIActivityPassport>(dialog.root);
  panel.Close = dialog.close;
  const Place corner = At(Anchor::kTopLeft, {72, -38}, {260, 68});
  const IconText coins = Counter(dialog.frame, "RaceCoins", "Icons/item_activity_coin", corner, kInk);
  panel.activityScoreNum = coins.text;
  ui.AddRaceCoinTarget(coins.icon.Object(), CounterLayer::Shop);
  SceneObject& row = Row(dialog.body, "Offers", BottomBand(0, 730));
  BuildPart(row, "the silver pass", [&] {
    panel.silver = BuildOffer(row, "Silver", GameConsts::SilverPassportID, "Icons/pass_silver", Hue::Blue);
  });
  BuildPart(row, "the golden pass",
            [&] { panel.gold = BuildOffer(row, "Gold", GameConsts::GoldenPassportID, "Icons/pass_gold", Hue::Pink); });
}
