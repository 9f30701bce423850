#include "scenes/services/services_object.h"

#include "engine/draw/sprites.h"
#include "engine/tween/animator.h"
#include "engine/ui/canvas.h"
#include "scenes/shop/offer_cards.h"
#include "scenes/sorting_orders.h"
#include "scenes/theme/game_widgets.h"
#include "scenes/theme/theme.h"
#include "services/devices/check_internet.h"
#include "services/local/ad_placeholder.h"
#include "services/local/checkout_dialog.h"
#include "services/sdk_init.h"
#include "shop/packs/checkout_goods.h"

using namespace theme;

namespace {

/// Lifts a dialog above the whole game, and lets it take taps while the game is suspended.
SceneObject& Modal(SceneObject& root) {
  // The root must already carry a `Canvas`, since both settings are made on it. It comes back
  // hidden, so a caller can store it in the same step.
  root.Get<Canvas>().SetSortingOrder(SortingOrder::kServices);
  root.Get<Canvas>().SetModal(true);
  return Hidden(root);
}

void BuildAdPlaceholder(SceneObject& services) {
  auto dialog = Dialog(services, "Ad", "AD BREAK", {.size = {1100, 760}, .hasActions = false});
  SceneObject& screen = Box(dialog.body, "Screen", "Kit/box", TopBand(10, 400), kInk).Object();
  Shine(screen, Sized({400, 400}), ShadesOf(Hue::Violet).light);
  // Both pictures are 220 wide and centred 290 from the middle, so they begin 180 out. That leaves
  // 360 clear for the countdown, which is 300 wide.
  Picture(screen, "Icon", "Icons/feature_ads", Centered({-290, 0}, {220, 220}));
  Picture(screen, "Gift", "Icons/chest_gold", Centered({290, 0}, {220, 220}));
  Label(dialog.body, "Note", "This is a placeholder: no real ad is shown.", Caption(kSmall + 4), BottomBand(0, 56));

  auto& placeholder = services.Add<AdPlaceholder>();
  placeholder.m_root = Modal(dialog.root);
  placeholder.m_countdownText = Label(screen, "Count", "", Golden(200), Sized({300, 260}));
  placeholder.m_hintText = Label(dialog.body, "Hint", "", Inked(kLarge), BottomBand(72, 90));
  placeholder.m_closeBtn = dialog.close;
}

void BuildCheckout(SceneObject& services) {
  constexpr int kContentCells = 5;
  auto dialog = Dialog(services, "Checkout", "CHECKOUT", {.size = {1240, 880}, .closable = false});
  SceneObject& card = Card(dialog.body, "Pack", TopBand(0, 300));
  SceneObject& showcase = Showcase(card, "Goods", At(Anchor::kLeft, {20, 0}, {260, 260}), Vec2(0), Hue::Gold);
  Image& art = Picture(showcase, "Icon", "Icons/pack_big", Fill(Insets::All(26)));
  SceneObject& skinPlace = AddRect(showcase, "Skin", Fill(Insets::All(18)));
  auto& goods = services.Add<CheckoutGoods>();
  goods.m_art = art;
  goods.m_skinPlace = skinPlace;
  goods.m_skin = SkinPreview(skinPlace, "Preview", Fill(), true, 0.6F);
  goods.m_packArt = Art("Icons/pack_big");
  for (int i = 0; i < kCoinHeaps; ++i) goods.m_coinHeaps.push_back(Art(CoinPackArt(i)));
  SceneObject& contents = Row(dialog.body, "Contents", BottomBand(62, 176), 14);
  // Five cells of 184 with four gaps of 14 take 976 of the dialog's 1240. Names count from 1,
  // places in `m_cells` from 0.
  for (int i = 1; i <= kContentCells; ++i) {
    const IconText cell = ItemCell(contents, fmt::format("Good{}", i), Sized({184, 176}));
    goods.m_cells.push_back({cell.root, cell.icon, cell.text});
  }
  Label(dialog.body, "Note", "This is a pretend store: nothing is charged.", Caption(kSmall + 4), BottomBand(0, 56));

  auto& checkout = services.Add<CheckoutDialog>();
  checkout.m_root = Modal(dialog.root);
  // The left inset of 310 clears the showcase, which ends at 20 + 260 = 280.
  checkout.m_nameText = Label(card, "Name", "", Inked(kLarge).Left(), Fill({310, 40, 30, 160}));
  checkout.m_priceText = Label(card, "Price", "", Golden(kTitle).Left(), Fill({310, 150, 30, 40}));
  checkout.m_cancelBtn = TextButton(dialog.actions, "Cancel", "Cancel", Hue::Blue);
  checkout.m_confirmBtn = TextButton(dialog.actions, "Confirm", "Confirm", Hue::Green);
}

void BuildOfflineTip(SceneObject& services, CheckInternet& check) {
  // The dialog has neither a cross nor actions, so taking it down is left to `check`, which
  // receives its root.
  auto dialog = Dialog(services, "Offline", "OFFLINE", {.size = {900, 620}, .closable = false, .hasActions = false});
  Picture(dialog.body, "Icon", "Icons/offline", At(Anchor::kTop, {0, -10}, {190, 190}));
  Label(dialog.body, "Text", "Waiting for a network connection", Inked(kNormal), BottomBand(150, 80));

  SceneObject& spinner =
      Box(dialog.body, "Spinner", "Kit/spinner", At(Anchor::kBottom, {0, 10}, {110, 110}), kInk).Object();
  check.spinner = spinner.Add<Animator>();
  // One run turns from 0 to -360, which is the same pose, so a repeat shows no jump. The lambda
  // refers to the scene object itself, so it still works after this builder returns.
  check.spinner->AddState({"Spin", 1, true, [&spinner](float t) { spinner.SetLocalRotation(-360 * t); }});
  check.networkTips = Modal(dialog.root);
}

}  // namespace

void BuildServicesObject(SceneObject& services) {
  // This comes first because the tip's builder writes its root and spinner into the component
  // returned here.
  CheckInternet& check = AddServiceComponents(services);
  BuildOfflineTip(services, check);
  BuildAdPlaceholder(services);
  BuildCheckout(services);
}
