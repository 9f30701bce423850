/*
 * Lays out the starter challenge, a ladder of reward cards over a track of stops that fills up as
 * videos are watched. BuildStarterChallenge goes through the levels in order, and BuildLevel
 * places each card, the bar leading to it and its stop, then appends the cell to the panel's list.
 * BuildCard stacks the card's states over one another, and BuildContents lists what the level
 * gives. The total of watched videos, the video button and the hub entry follow at the end.
 */
#include "data/snake_tables.h"
#include "engine/core/number_text.h"
#include "framework/game_consts.h"
#include "home/activities/ui_starter_challenge.h"
#include "scenes/game_ui.h"
#include "scenes/screens.h"
#include "scenes/theme/game_widgets.h"
#include "scenes/theme/theme.h"
#include "state/activities/obj_start_challenge.h"
#include "state/inventory/rewards_manager.h"
#include "ui/panel/build_part.h"
#include "ui/panel/row_sprites.h"

using namespace theme;

namespace {

constexpr Vec2 kCardSize{250, 384};
constexpr float kPitch = kCardSize.x + kGap;
// The stops reach up to -190 + 46 = -144. The cards end at 87 - 192 = -105 and their claim button
// hangs 32 lower, to -137, which leaves 7 units between them.
constexpr float kTrackY = -190;

/// What a level holds, along the bottom of its card.
void BuildContents(SceneObject& card, const STARTERCHALLENGE_DATA& level) {
  SceneObject& contents = Row(card, "Contents", BottomBand(18, 164), 8);
  if (ObjStartChallenge::IsSkin(level.ID)) {
    // Only the first skin of the level is named, so a skin level needs at least one entry in that
    // list. The return below means that its items are not listed.
    const std::string text = DICT_SNAKE::Para()[level.REWARD_SKIN[0]].NAME + "\nskin";
    Label(contents, "Skin", text, Inked(kNormal), Sized({220, 164}));
    return;
  }
  for (const auto& [itemId, count] : RewardsManager::SplitList(level.REWARD_ITEMS)) {
    const IconText item = ItemCell(contents, "Item", Sized({114, 164}));
    item.icon.SetSprite(ItemSprite(itemId));
    item.text.SetText(ToText(count));
  }
}

void BuildCard(UIStarterChallengeRewardItem& cell, const STARTERCHALLENGE_DATA& level, std::string_view chest) {
  SceneObject& card = cell.button->Object();
  const Place prize = At(Anchor::kTop, {0, -18}, {184, 184});
  SceneObject& ray = Box(card, "Ready", "Kit/card_selected").Object();
  Shine(ray, At(Anchor::kTop, {0, 22}, {264, 264}), ShadesOf(Hue::Gold).body);
  SceneObject& call = Pulse(Box(ray, "Call", "Kit/button_green", At(Anchor::kBottom, {0, -32}, {170, 64})).Object());
  Label(call, "Label", "Claim", Outlined(kSmall), Fill({0, 0, 0, 6}));
  // The shine and the claim button are children of this object, so they appear and disappear with
  // it.
  cell.ray = ray;
  cell.icon = Picture(card, "Icon", chest, prize);
  // The shade is the same picture at the same place, tinted dark and mostly transparent, so it
  // dims the art and not the card around it. It has to be turned together with the icon to keep
  // matching it.
  Image& shade = Picture(card, "Shade", chest, prize);
  shade.SetColor(kInk.WithAlpha(0.16F));
  cell.mask = shade.Object();
  if (ObjStartChallenge::IsSkin(level.ID)) {
    // Heads are drawn facing right; here they look at the player.
    cell.icon->Object().SetLocalRotation(-90);
    shade.Object().SetLocalRotation(-90);
  }
  // The opened picture's name is derived from the closed one, "Icons/chest_wood" giving
  // "Icons/chest_wood_open", so each chest in the list needs such a partner.
  cell.chestOpened = Picture(card, "Opened", fmt::format("{}_open", chest), prize).Object();
  BuildPart(card, fmt::format("the contents of {}", level.ID), [&] { BuildContents(card, level); });
  cell.claimedMark = PopIn(Picture(card, "Claimed", "Icons/check", At(Anchor::kTopRight, {10, 14}, {96, 96})).Object());
}

void BuildLevel(UIStarterChallenge& panel, SceneObject& ladder, SceneObject& bars, int index, int count) {
  constexpr const char* kChests[] = {"Icons/chest_wood", "Icons/chest_silver", "Icons/chest_gold"};
  // The ladder is centred: five levels sit at -2, -1, 0, 1 and 2 pitches, and four at -1.5, -0.5,
  // 0.5 and 1.5.
  const float x = (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * kPitch;
  Button& card = BareButton(ladder, fmt::format("Level{}", index + 1), "Kit/card", Centered({x, 87}, kCardSize));
  auto& cell = PopIn(card.Object(), 0.04F * static_cast<float>(index)).Add<UIStarterChallengeRewardItem>();
  cell.button = card;
  // The levels are split into thirds by whole-number division: seven levels give 0, 0, 0, 1, 1, 2,
  // 2. The index stays below the count, so the result never passes 2.
  BuildCard(cell, DICT_STARTERCHALLENGE::Para()[ObjStartChallenge::Levels()[index]], kChests[index * 3 / count]);

  // A bar ends under the rims of the two stops that it joins.
  const float length = (index == 0 ? kCardSize.x / 2 + 30 : kPitch) - 60;
  // The bar's right end is 30 left of its stop's centre, which is 16 inside the stop's radius of
  // 46. Its left end lies 30 right of the previous centre, except for the first bar, which is 95
  // long and starts at the left edge of its card.
  cell.slider =
      Bar(bars, fmt::format("Bar{}", index + 1), Hue::Green, Centered({x - 30 - length / 2, kTrackY}, {length, 40}));
  SceneObject& stop =
      Picture(ladder, fmt::format("Stop{}", index + 1), "Kit/round_blue", Centered({x, kTrackY}, {92, 92})).Object();
  cell.finishImage = Picture(stop, "Reached", "Kit/round_green").Object();
  cell.needCountText = Label(stop, "Videos", "", Outlined(kNormal), Fill({0, 0, 0, 6}));
  // Cells are appended in the order of the levels, so a cell's position in the list is its level's
  // index.
  panel.uiItems.emplace_back(cell);
}

}  // namespace

void BuildStarterChallenge(GameUI& ui) {
  auto dialog = Dialog(ui.popups, "StarterChallenge", "STARTER CHALLENGE", {.size = {1760, 970}});
  auto& panel = ui.AddPanel<UIStarterChallenge>(dialog.root);
  panel.closeButton = dialog.close;
  Label(dialog.body, "Hint", "Every video you watch, anywhere in the game, takes you a step further.",
        Caption(kCompact), TopBand(0, 60));

  SceneObject& ladder = AddRect(dialog.body, "Ladder", Fill({0, 80, 0, 0}));
  // The bars have a parent of their own, made before any level, so that they all lie beneath the
  // stops.
  SceneObject& bars = AddRect(ladder, "Bars");
  const int levels = ObjStartChallenge::Levels().Count();
  for (int i = 0; i < levels; ++i) BuildLevel(panel, ladder, bars, i, levels);

  SceneObject& tally = Box(dialog.actions, "Watched", "Kit/box", Sized({560, 112}), ShadesOf(Hue::Violet).lip).Object();
  Label(tally, "Caption", "Videos watched", Plain(kSmall + 4).Left(), Fill({34, 0, 220, 0}));
  panel.progressText = Label(tally, "Count", "", Outlined(kLarge).Right(), Fill({340, 0, 34, 0}));
  const std::string coins = fmt::format("+{}", GameConsts::StarterChallenge_Coin);
  panel.adButton = VideoForItemButton(dialog.actions, "Video", coins, "Icons/item_coin");

  panel.menuBtn = LockedEntry(ui.EntrySlot(HubEntry::Challenge), "Challenge", "Icons/feature_challenge", "Challenge");
  panel.redDot = RedDot(*panel.menuBtn->unlockButton);
}
