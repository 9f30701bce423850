/*
 * Builds the daily gifts dialog and its hub entry. The days before the last fill a grid, and the
 * last has a tall card of its own beside it. Each card is made in the same order: BeginDay lays
 * the backgrounds, the day's builder adds the icon and the count, and FinishDay picks the picture
 * and adds the claimed cover, which has to come last to lie over the rest. Cells are appended by
 * day, so day 1 is uiSignInItem[0].
 */
#include "data/item_tables.h"
#include "data/reward_tables.h"
#include "engine/draw/sprites.h"
#include "framework/game_consts.h"
#include "scenes/screens.h"
#include "scenes/shop/offer_cards.h"
#include "scenes/theme/game_widgets.h"
#include "shop/rewards/ui_sign_in.h"
#include "ui/panel/build_part.h"
#include "ui/panel/row_sprites.h"

using namespace theme;

namespace {

constexpr Vec2 kDaySize{290, 272};
constexpr float kLastDayWidth = 500;

/// The picture of the item that a day gives. Coins come in ever larger heaps.
void ShowItem(Image& icon, int day) {
  // Days count from 1, so day 1 reads the row at the first ID itself.
  const SIGNIN_DATA& row = DICT_SIGNIN::Para()[GameConsts::Sginin_FirstID + day - 1];
  // A row with fewer than two numbers in REWARD_ITEMS takes its gift from RANDOM_REWARD, which
  // then needs at least two.
  const List<int>& pairs = row.REWARD_ITEMS.Count() > 1 ? row.REWARD_ITEMS : row.RANDOM_REWARD;
  // The last pair decides the picture: with four numbers in the list, the ID is read from index 2.
  const int itemId = pairs[pairs.Count() - 2];
  // The division drops the remainder, so the heap grows every second day: days 1 and 2 give 0,
  // days 3 and 4 give 1.
  icon.SetSprite(itemId == GameConsts::Coin ? Art(CoinPackArt((day - 1) / 2)) : ItemSprite(itemId));
}

/// A day's card, with the glow that lies behind it while it can be claimed.
UISignInItem& BeginDay(SceneObject& parent, int day, Hue hue, const Place& place) {
  SceneObject& root = PopIn(AddRect(parent, fmt::format("Day{}", day), place), 0.04F * static_cast<float>(day));
  auto& cell = root.Add<UISignInItem>();
  OfferCard(root, "Card", hue, Fill());
  // Lies over the ordinary card and hides it while active. The glow and the tag are its children,
  // so they come and go with it.
  cell.today = OfferCard(root, "Today", Hue::Gold, Fill());
  // Follows the width of the card: 270 for a day in the grid and 480 for the last one.
  Shine(*cell.today, Sized(Vec2(root.Rect().Size().x - 20)), Color::White());
  SceneObject& tag = *Tag(*cell.today, "Tag", "TODAY", At(Anchor::kTopRight, {30, 22}, {176, 60})).Object().Parent();
  Wiggle(tag);
  return cell;
}

void FinishDay(UISignInItem& cell, int day) {
  // The picture goes into cell.icon, so the day's builder must have set it before calling
  // FinishDay.
  BuildPart(cell.Object(), fmt::format("the gift of day {}", day), [&] { ShowItem(*cell.icon, day); });
  cell.obtained = Box(cell.Object(), "Claimed", "Kit/box", Fill(), kInk.WithAlpha(0.55F)).Object();
  PopIn(Picture(*cell.obtained, "Check", "Icons/check", Sized({150, 150})).Object());
}

UISignInItem& BuildDay(SceneObject& grid, int day) {
  UISignInItem& cell = BeginDay(grid, day, Hue::Blue, Sized(kDaySize));
  Label(cell.Object(), "Day", fmt::format("Day {}", day), Outlined(kNormal).Left(), TopBand(12, 52, 24));
  cell.icon = GlowingPicture(cell.Object(), "", Centered({0, 6}, {156, 156}));
  cell.num = Label(cell.Object(), "Count", "", Outlined(kLarge), BottomBand(16, 66, 16));
  FinishDay(cell, day);
  return cell;
}

UISignInItem& BuildLastDay(SceneObject& body, int day) {
  // As tall as two rows of the grid with the gap between them.
  UISignInItem& cell =
      BeginDay(body, day, Hue::Violet, At(Anchor::kRight, {0, 0}, {kLastDayWidth, 2 * kDaySize.y + kGap}));
  SceneObject& card = cell.Object();
  Label(card, "Day", fmt::format("Day {}", day), Outlined(kLarge), TopBand(24, 72));
  Shine(card, Sized({470, 470}));
  Twinkles(card, {190, 150});
  cell.icon = Picture(card, "Icon", "", Centered({0, 10}, {300, 300}));
  cell.num = Label(card, "Count", "", Outlined(kTitle), BottomBand(36, 96, 16));
  // The snake and its caption share this parent, so they can be switched together, apart from the
  // icon and the count.
  cell.skinView = AddRect(card, "Skin");
  cell.snake = SkinPreview(*cell.skinView, "Preview", Sized({460, 240}));
  Label(*cell.skinView, "Caption", "Special skin!", Outlined(kLarge), BottomBand(44, 80, 16));
  FinishDay(cell, day);
  return cell;
}

}  // namespace

void BuildSignIn(GameUI& ui) {
  constexpr int kColumns = 3;
  auto dialog = Dialog(ui.popups, "DailySignIn", "DAILY GIFTS", {.size = {1556, 890}});
  auto& panel = ui.AddPanel<UISignIn>(dialog.root);
  panel.closeBtn = dialog.close;

  // The right inset keeps the last day's card and a gap clear of the grid.
  SceneObject& grid = Grid(dialog.body, "Days", Fill({0, 0, kLastDayWidth + kGap, 0}), kColumns);
  for (int day = 1; day < GameConsts::Sginin_CycleDays; ++day) panel.uiSignInItem.emplace_back(BuildDay(grid, day));
  panel.uiSignInItem.emplace_back(BuildLastDay(dialog.body, GameConsts::Sginin_CycleDays));

  panel.receiveBtn = TextButton(dialog.actions, "Claim", "Claim", Hue::Green, Sized(kWideButtonSize));
  panel.adBtn = VideoButton(dialog.actions, "Double", "Claim x2");
  Pulse(panel.adBtn->Object(), 0.03F);
  panel.receivedBtn = BareButton(dialog.actions, "Tomorrow", "", Sized({800, kButtonSize.y}));
  Label(panel.receivedBtn->Object(), "Label", "Come back tomorrow for more!", Caption(kLarge));

  panel.signMenuBtn = LockedEntry(ui.EntrySlot(HubEntry::SignIn), "SignIn", "Icons/feature_sign_in", "Sign in");
  panel.signMenuBtnRedDot = RedDot(*panel.signMenuBtn->unlockButton);
}
