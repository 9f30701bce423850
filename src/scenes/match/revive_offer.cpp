/*
 * Builds two dialogs under one panel root: a paid offer, with the stakes, a price and a video, and
 * a team offer, with a count-down and a button to come back at once. Both store their parts in the
 * same UILastChance, and no choice between the two is made here.
 */
#include "engine/ui/canvas.h"
#include "scenes/game_ui.h"
#include "scenes/screens.h"
#include "scenes/theme/theme.h"
#include "ui/result/ui_last_chance.h"

using namespace theme;

namespace {

/// The seconds left, on a disc in front of turning rays.
Text& BuildCountDown(SceneObject& parent, Vec2 center, float side) {
  // The other sizes follow `side`: at 270 the rays span 472.5 and the figure is lettered at 167.4.
  Shine(parent, Centered(center, Vec2(side * 1.75F)), ShadesOf(Hue::Pink).light);
  SceneObject& disc = Pulse(Picture(parent, "Disc", "Kit/round_pink", Centered(center, Vec2(side))).Object());
  return Label(disc, "Count", "", Outlined(side * 0.62F), Fill({0, 0, 0, side * 0.06F}));
}

IconText StakeLine(SceneObject& column, std::string name, std::string_view art) {
  SceneObject& card = Card(column, name, Sized({520, 116}));
  Image& icon = Picture(card, "Icon", art, At(Anchor::kLeft, {18, 0}, Vec2(88)));
  // The name serves as the card's name and as its caption, so it may be moved from only here, at
  // its last use. The caption ends at 520 - 250 = 270, where the value begins.
  Label(card, "Caption", std::move(name), Caption(kNormal).Left(), Fill({124, 0, 250, 0}));
  return {card, icon, Label(card, "Value", "0", Inked(kLarge + 6).Right(), Fill({270, 0, 30, 0}))};
}

void BuildPaidOffer(UILastChance& offer, SceneObject& root) {
  auto dialog = Dialog(root, "Paid", "REVIVE?", {.size = {1100, 780}});
  offer.m_common = dialog.root;
  offer.m_closeBtn = dialog.close;
  offer.m_commonCountDownText = BuildCountDown(dialog.body, {-280, 30}, 270);
  Label(dialog.body, "Hint", "Jump back in and keep your score!", Caption(kNormal), BottomBand(0, 64));

  // Three cards of 116 and two gaps of 16 take up the 380 exactly, so a fourth line would need a
  // taller column.
  SceneObject& stakes = Column(dialog.body, "Stakes", At(Anchor::kRight, {0, 34}, {520, 380}), 16);
  offer.m_rankText = StakeLine(stakes, "Rank", "Icons/trophy").text;
  offer.m_weightText = StakeLine(stakes, "Score", "Icons/score").text;
  const IconText coins = StakeLine(stakes, "Coins", "");
  offer.m_coinsText = coins.text;
  offer.m_gainCoinsImg = coins.icon;

  const Place half = Sized({482, kButtonSize.y});
  SceneObject& pay = BareButton(dialog.actions, "Pay", "Kit/button_green", half).Object();
  // The coin and the card share this spot, so showing both would lay one over the other. On a
  // button 482 wide it runs from 231 to 311, between the label, which ends at 228, and the price,
  // which starts at 320.
  const Place icon = Centered({30, 5}, Vec2(80));
  Label(pay, "Label", "Revive", Outlined(kLarge), Fill({24, 0, 254, 10}));
  offer.m_coinBtn = pay.Get<Button>();
  offer.m_coinImg = Picture(pay, "Coin", "Icons/item_coin", icon);
  offer.m_respawnCardImg = Picture(pay, "Card", "Icons/item_respawn", icon);
  offer.m_coinText = Label(pay, "Price", "", Outlined(kLarge).Left(), Fill({320, 0, 18, 10}));
  offer.m_adBtn = VideoButton(dialog.actions, "Video", "Free revive", half);
}

void BuildTeamOffer(UILastChance& offer, SceneObject& root) {
  auto dialog = Dialog(root, "Free", "BACK IN...", {.size = {860, 780}, .closable = false});
  offer.m_team = dialog.root;
  offer.m_teamCountDownText = BuildCountDown(dialog.body, {0, 80}, 250);
  offer.m_teamCountDownSlider = Bar(dialog.body, "Wait", Hue::Green, BottomBand(80, 52, 30));
  Label(dialog.body, "Hint", "Your team needs you!", Caption(kNormal), BottomBand(0, 64));
  offer.m_teamBtn =
      IconTextButton(dialog.actions, "Now", "Icons/revive", "Revive now", Hue::Green, Sized({500, kButtonSize.y}));
}

}  // namespace

void BuildReviveOffer(GameUI& ui) {
  SceneObject& root = PanelRoot(ui.popups, "Revive");
  auto& offer = ui.AddPanel<UILastChance>(root);
  BuildPaidOffer(offer, root);
  // Must follow BuildPaidOffer, which sets `m_common`. It is tied to the paid dialog and not to
  // the shared root, so the team offer does not hide the HUD through this call.
  ui.HideHudWhileShown(*offer.m_common);
  BuildTeamOffer(offer, root);
}
