/*
 * Builds the room's pop-ups and hands each panel component the widgets that it drives.
 * BuildRoomDialogs runs the builders one after another. A builder makes a root under `ui.popups`,
 * adds its panel class there, then fills the panel's fields with buttons, labels and pictures. No
 * tap handler is attached here, so what a button does is up to the panel that holds it. The prize
 * dialogs share BuildPrize and differ in art, caption and buttons.
 */
#include "engine/core/number_text.h"
#include "framework/game_consts.h"
#include "home/room/bag/ui_ad_reward.h"
#include "home/room/level/level_state_panels.h"
#include "home/room/level/tap_catchers.h"
#include "home/room/resources/resource_gifts.h"
#include "home/room/ui_room_notices.h"
#include "scenes/game_ui.h"
#include "scenes/room/room_parts.h"
#include "scenes/theme/theme.h"

using namespace theme;

namespace {

/// A prize on a showcase that fills `parent`, with its amount below. Gives its icon.
Image& BuildPrize(SceneObject& parent, std::string name, std::string_view art, std::string amount) {
  SceneObject& showcase = Showcase(parent, std::move(name), Fill());
  Image& icon = Picture(showcase, "Icon", art, Centered({0, 40}, {250, 250}));
  Pulse(icon.Object());
  Label(showcase, "Amount", std::move(amount), Golden(kLarge + 8), BottomBand(16, 90, 20));
  // The icon must stay a direct child of the showcase: BuildVideoOffer gets from it to the whole
  // prize through its parent.
  return icon;
}

void BuildStarNotice(GameUI& ui) {
  constexpr std::pair<const char*, const char*> kSources[] = {
      {"Icons/feature_achievements", "Awards"},
      {"Icons/feature_sign_in", "Sign-in"},
      {"Icons/feature_chest", "Chests"},
      {"Icons/feature_shop", "Shop"},
  };
  const DialogParts dialog = Dialog(ui.popups, "MoreStars", "MORE STARS", {.size = {1140, 760}});
  auto& notice = ui.AddPanel<UILock>(dialog.root);
  notice.m_closeButton = dialog.close;
  notice.m_returnPlaying = TextButton(dialog.actions, "Okay", "Got it", Hue::Green);

  Wiggle(Picture(dialog.body, "Star", "Icons/item_star", At(Anchor::kTopLeft, {30, -6}, {160, 160})).Object());
  // The star ends at 30 + 160 = 190, so text that starts at 220 clears it by 30. Both anchors are
  // on the top edge, so the box reaches from 10 to 170 below it.
  Label(dialog.body, "Text",
        "Stars pay for your decorations.\nPlay on, and collect them here:", Inked(kNormal + 6).Left().Wrapped(),
        Between(Anchor::kTopLeft, Anchor::kTopRight, {220, 10, 0, -170}));
  // A list to read, not cards to tap: the places are met from the hub, and the notice only names them.
  SceneObject& sources = Grid(dialog.body, "Sources", BottomBand(10, 240, 60), 2, 20);
  for (const auto& [art, name] : kSources) {
    // Four lines in two columns make two rows, and 110 + 20 + 110 fills the band's height of 240
    // exactly. A fifth source needs a taller band.
    SceneObject& line = AddRect(sources, name, Sized({460, 110}));
    Picture(line, "Icon", art, At(Anchor::kLeft, {0, 0}, {104, 104}));
    Label(line, "Name", name, Inked(kNormal + 6).Left(), Fill({128, 0, 0, 0}));
  }
}

void BuildLockedTip(GameUI& ui) {
  auto& tip = ui.AddPanel<UIGameTips>(PanelRoot(ui.popups, "LockedTip"));
  Image& plate = Box(*tip.m_uiRoot, "Plate", "Kit/box", Centered({0, 130}, {1400, 120}), kInk.WithAlpha(0.92F));
  plate.SetRaycastTarget(true);
  PopIn(plate.Object()).Add<UIRayCastPass>();
  Picture(plate.Object(), "Lock", "Icons/lock", At(Anchor::kLeft, {26, 0}, {84, 84}));
  // Starts empty, since the panel supplies the words through `m_text`. The left inset of 120
  // clears the lock, which ends at 26 + 84 = 110.
  tip.m_text = Label(plate.Object(), "Text", "", Plain(kNormal + 4), Fill({120, 0, 30, 0}));
}

void BuildEnergyGift(GameUI& ui) {
  // Without a close button, claiming is the only way out that the dialog itself offers.
  const DialogParts dialog = Dialog(ui.popups, "EnergyGift", "DAILY GIFT", {.size = {860, 740}, .closable = false});
  auto& gift = ui.AddPanel<UIEnergyReward>(dialog.root);
  // The constant is taken as seconds: 900 would read "15 min free energy".
  const std::string minutes = ToText(GameConsts::FreeEnergyTimer / 60);
  gift.m_iconImg = BuildPrize(dialog.body, "Prize", "Icons/item_energy", minutes + " min free energy");
  gift.m_getBtn = TextButton(dialog.actions, "Claim", "Claim", Hue::Green);
}

void BuildFreeCoins(GameUI& ui, SceneObject& page) {
  const DialogParts dialog = Dialog(ui.popups, "FreeCoins", "FREE COINS", {.size = {860, 740}});
  auto& offer = ui.AddPanel<UIGameFreeGems>(dialog.root);
  // The returned icon is dropped on purpose: `m_iconImg` below is the picture on the entry button,
  // not the one in the dialog.
  BuildPrize(dialog.body, "Prize", "Icons/coins_1", fmt::format("+{}", UIGameFreeGems::kCoinsPerVideo));
  offer.m_closeBtn = dialog.close;
  offer.m_ADBtn = VideoButton(dialog.actions, "Video", "Watch");

  const ButtonParts entry =
      EntryButton(page, "FreeCoinsEntry", "Icons/coins_1", "", At(Anchor::kRight, {-kMargin, 200}, kEntrySize));
  offer.m_openBtn = entry;
  offer.m_openBtnTxt = entry.label;
  offer.m_iconImg = entry.icon;
  // Does two jobs: Hidden switches the entry off from the start and passes its object on, from
  // which the background image is taken.
  offer.m_bgImg = Hidden(entry.Object()).Get<Image>();
}

void BuildVideoOffer(GameUI& ui) {
  const DialogParts dialog = Dialog(ui.popups, "VideoOffer", "FREE COINS", {.size = {860, 740}});
  auto& offer = ui.AddPanel<UIADReward>(dialog.root);
  const auto look = [&dialog](std::string name, std::string_view art, ADRewardType type) {
    const std::string amount = fmt::format("+{}", UIADReward::AmountOf(type));
    // Gives the whole showcase, so that the amount is switched together with the icon. Both
    // showcases fill the same body and would overlap if shown at once.
    return BuildPrize(dialog.body, std::move(name), art, amount).Object().Parent();
  };
  offer.m_coinBg = look("Pile", "Icons/coins_2", ADRewardType::Coin);
  offer.m_diamondBg = look("Single", "Icons/item_coin", ADRewardType::Diamond);
  offer.m_flyStartPos = dialog.body;
  offer.m_closeButton = dialog.close;
  offer.m_adBtn = VideoButton(dialog.actions, "Video", "Watch");
}

void BuildLevelLost(GameUI& ui) {
  const DialogParts dialog = Dialog(ui.popups, "LevelLost", "LEVEL LOST", {.size = {860, 740}, .closable = false});
  // The amount's place carries a sentence here, as there is nothing to count.
  BuildPrize(dialog.body, "Picture", "Icons/skull", "Better luck next time");
  ui.AddPanel<UIGameLose>(dialog.root).m_restartBtn =
      IconTextButton(dialog.actions, "Restart", "Icons/retry", "Restart", Hue::Green, Sized(kWideButtonSize));
}

}  // namespace

// `page` must exist by now, so BuildRoom calls this after BuildRoomStrip.
void BuildRoomDialogs(GameUI& ui, SceneObject& page) {
  BuildStarNotice(ui);
  BuildLockedTip(ui);
  BuildEnergyGift(ui);
  BuildFreeCoins(ui, page);
  BuildVideoOffer(ui);
  BuildLevelLost(ui);
}
