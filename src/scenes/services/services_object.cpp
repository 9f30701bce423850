#include "scenes/services/services_object.h"

#include <set>

#include "data/item_tables.h"
#include "data/reward_tables.h"
#include "data/snake_tables.h"
#include "engine/app/app.h"
#include "engine/draw/sprites.h"
#include "engine/tween/animator.h"
#include "engine/ui/canvas.h"
#include "framework/game_consts.h"
#include "framework/text/count_text.h"
#include "scenes/shop/offer_cards.h"
#include "scenes/sorting_orders.h"
#include "scenes/theme/game_widgets.h"
#include "scenes/theme/theme.h"
#include "services/devices/check_internet.h"
#include "services/local/ad_placeholder.h"
#include "services/local/checkout_dialog.h"
#include "services/local/local_checkout.h"
#include "services/sdk_init.h"
#include "state/inventory/rewards_manager.h"
#include "ui/panel/row_sprites.h"

using namespace theme;

namespace {

/// Lifts a dialog above the whole game, and lets it take taps while the game is suspended.
SceneObject& Modal(SceneObject& root) {
  root.Get<Canvas>().SetSortingOrder(SortingOrder::kServices);
  root.Get<Canvas>().SetModal(true);
  return Hidden(root);
}

void BuildAdPlaceholder(SceneObject& services) {
  auto dialog = Dialog(services, "Ad", "AD BREAK", {.size = {1100, 760}, .hasActions = false});
  SceneObject& screen = Box(dialog.body, "Screen", "Kit/box", TopBand(10, 400), kInk).Object();
  Shine(screen, Sized({400, 400}), ShadesOf(Hue::Violet).light);
  Picture(screen, "Icon", "Icons/feature_ads", Centered({-290, 0}, {220, 220}));
  Picture(screen, "Gift", "Icons/chest_gold", Centered({290, 0}, {220, 220}));
  Label(dialog.body, "Note", "This is a placeholder: no real ad is shown.", Caption(kSmall + 4), BottomBand(0, 56));

  auto& placeholder = services.Add<AdPlaceholder>();
  placeholder.m_root = Modal(dialog.root);
  placeholder.m_countdownText = Label(screen, "Count", "", Golden(200), Sized({300, 260}));
  placeholder.m_hintText = Label(dialog.body, "Hint", "", Inked(kLarge), BottomBand(72, 90));
  placeholder.m_closeBtn = dialog.close;
}

/// The picture of one of a pack's goods, or null for a good that has none.
const Sprite* GoodsSprite(int id) {
  if (const ITEMS_DATA* item = DICT_ITEMS::Para().Find(id)) return SpriteOf(*item);
  if (DICT_SNAKE::Para().Contains(id)) return SkinHeadSprite(id);
  if (const REWARD_CHEST_DATA* chest = DICT_REWARD_CHEST::Para().Find(id)) return SpriteOf(*chest);
  return nullptr;
}

/// The place of a pack of coins among the store's, from the smallest up, so that it shows the heap that the shop does.
int CoinHeapOf(int coins) {
  std::set<int> smaller;
  for (const IAP_DATA& pack : DICT_IAP::Para()) {
    const List<int>& goods = pack.REWARD_ITEMS;
    if (goods.Count() == 2 && goods[0] == GameConsts::Coin && goods[1] < coins) smaller.insert(goods[1]);
  }
  return static_cast<int>(smaller.size());
}

/// What a pack gives: its look on a showcase, a skin as itself, and every good with its count.
struct GoodsOnShow {
  Image& art;
  SceneObject& skinPlace;
  SnakeIdle& skin;
  List<IconText> cells;

  void Show(int packId) {
    const List<int>& goods = DICT_IAP::Para()[packId].REWARD_ITEMS;
    const bool isSkin = goods.Count() == 2 && DICT_SNAKE::Para().Contains(goods[0]);
    const bool isCoins = goods.Count() == 2 && goods[0] == GameConsts::Coin;
    skinPlace.SetActive(isSkin);
    art.Object().SetActive(!isSkin);
    if (isSkin) skin.RefreshUI(goods[0]);
    art.SetSprite(Art(isCoins ? CoinPackArt(CoinHeapOf(goods[1])) : "Icons/pack_big"));

    int shown = 0;
    for (const List<int>& pair : RewardsManager::Pairs(goods)) {
      const Sprite* sprite = GoodsSprite(pair[0]);
      if (!sprite || shown == cells.Count()) continue;
      cells[shown].icon.SetSprite(sprite);
      cells[shown++].text.SetText(CountText(pair[1]));
    }
    for (int i = 0; i < cells.Count(); ++i) cells[i].root.SetActive(i < shown);
  }
};

void BuildCheckout(SceneObject& services) {
  constexpr int kContentCells = 5;
  auto dialog = Dialog(services, "Checkout", "CHECKOUT", {.size = {1240, 880}, .closable = false});
  SceneObject& card = Card(dialog.body, "Pack", TopBand(0, 300));
  SceneObject& showcase = Showcase(card, "Goods", At(Anchor::kLeft, {20, 0}, {260, 260}), Vec2(0), Hue::Gold);
  Image& art = Picture(showcase, "Icon", "Icons/pack_big", Fill(Insets::All(26)));
  SceneObject& skinPlace = AddRect(showcase, "Skin", Fill(Insets::All(18)));
  GoodsOnShow goods{art, skinPlace, SkinPreview(skinPlace, "Preview", Fill(), true, 0.6F), {}};
  SceneObject& contents = Row(dialog.body, "Contents", BottomBand(62, 176), 14);
  for (int i = 1; i <= kContentCells; ++i) {
    goods.cells.push_back(ItemCell(contents, fmt::format("Good{}", i), Sized({184, 176})));
  }
  Label(dialog.body, "Note", "This is a pretend store: nothing is charged.", Caption(kSmall + 4), BottomBand(0, 56));

  auto& checkout = services.Add<CheckoutDialog>();
  checkout.m_root = Modal(dialog.root);
  checkout.m_nameText = Label(card, "Name", "", Inked(kLarge).Left(), Fill({310, 40, 30, 160}));
  checkout.m_priceText = Label(card, "Price", "", Golden(kTitle).Left(), Fill({310, 150, 30, 40}));
  checkout.m_cancelBtn = TextButton(dialog.actions, "Cancel", "Cancel", Hue::Blue);
  checkout.m_confirmBtn = TextButton(dialog.actions, "Confirm", "Confirm", Hue::Green);
  Animate(dialog.root, [goods = std::move(goods), shown = 0](float) mutable {
    const StoreOffer* offer = App::Get<LocalCheckout>().Offer();
    if (offer && std::exchange(shown, offer->packId) != offer->packId) goods.Show(offer->packId);
  });
}

void BuildOfflineTip(SceneObject& services, CheckInternet& check) {
  auto dialog = Dialog(services, "Offline", "OFFLINE", {.size = {900, 620}, .closable = false, .hasActions = false});
  Picture(dialog.body, "Icon", "Icons/offline", At(Anchor::kTop, {0, -10}, {190, 190}));
  Label(dialog.body, "Text", "Waiting for a network connection", Inked(kNormal), BottomBand(150, 80));

  SceneObject& spinner =
      Box(dialog.body, "Spinner", "Kit/spinner", At(Anchor::kBottom, {0, 10}, {110, 110}), kInk).Object();
  check.spinner = spinner.Add<Animator>();
  check.spinner->AddState({"Spin", 1, true, [&spinner](float t) { spinner.SetLocalRotation(-360 * t); }});
  check.networkTips = Modal(dialog.root);
}

}  // namespace

void BuildServicesObject(SceneObject& services) {
  CheckInternet& check = AddServiceComponents(services);
  BuildOfflineTip(services, check);
  BuildAdPlaceholder(services);
  BuildCheckout(services);
}
