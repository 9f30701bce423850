/*
 * Redraws the goods of the pack at the checkout when the local checkout reports a change to
 * another pack. The pack's row decides the main picture, which is a skin preview, a heap of coins
 * or the common pack art, and the cells then list the goods one by one.
 */
#include "shop/packs/checkout_goods.h"

#include <set>

#include "data/item_tables.h"
#include "data/reward_tables.h"
#include "data/snake_tables.h"
#include "engine/app/app.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/game_consts.h"
#include "framework/text/count_text.h"
#include "home/skins/snake_idle.h"
#include "services/local/local_checkout.h"
#include "state/inventory/rewards_manager.h"
#include "ui/panel/row_sprites.h"

namespace {

/// The picture of one of a pack's goods, or null for a good that has none.
const Sprite* GoodsSprite(int id) {
  // Items come before skins and chests, so an id found in several tables gets the item's picture.
  if (const ITEMS_DATA* item = DICT_ITEMS::Para().Find(id)) return SpriteOf(*item);
  if (DICT_SNAKE::Para().Contains(id)) return SkinHeadSprite(id);
  if (const REWARD_CHEST_DATA* chest = DICT_REWARD_CHEST::Para().Find(id)) return SpriteOf(*chest);
  return nullptr;
}

/// The place of a pack of coins among the store's, from the smallest up.
int CoinHeapOf(int coins) {
  // A set, so that packs of equal size count once: among coin packs of 100, 500, 500 and 1000, the
  // pack of 1000 has place 2 and the pack of 100 has place 0.
  std::set<int> smaller;
  for (const IAP_DATA& pack : DICT_IAP::Para()) {
    const List<int>& goods = pack.REWARD_ITEMS;
    if (goods.Count() == 2 && goods[0] == GameConsts::Coin && goods[1] < coins) smaller.insert(goods[1]);
  }
  return static_cast<int>(smaller.size());
}

}  // namespace

void CheckoutGoods::Awake() {
  App::Get<LocalCheckout>().onChanged.Add(this, &CheckoutGoods::Refresh);
  Refresh();
}

void CheckoutGoods::Refresh() {
  const StoreOffer* offer = App::Get<LocalCheckout>().Offer();
  // Without an offer the last drawing and its id stay, so the same pack offered again is not drawn
  // anew.
  if (offer && std::exchange(m_shownPack, offer->packId) != offer->packId) Show(offer->packId);
}

void CheckoutGoods::Show(int packId) {
  const List<int>& goods = DICT_IAP::Para()[packId].REWARD_ITEMS;
  // The row lists each good as an id followed by its count, so two entries mean a single good.
  const bool isSkin = goods.Count() == 2 && DICT_SNAKE::Para().Contains(goods[0]);
  const bool isCoins = goods.Count() == 2 && goods[0] == GameConsts::Coin;
  m_skinPlace->SetActive(isSkin);
  m_art->Object().SetActive(!isSkin);
  if (isSkin) m_skin->RefreshUI(goods[0]);
  // Places past the last heap share it: with 3 heaps, place 5 takes index 2.
  m_art->SetSprite(isCoins ? m_coinHeaps[std::min(CoinHeapOf(goods[1]), m_coinHeaps.Count() - 1)] : m_packArt);

  int shown = 0;
  for (const List<int>& pair : RewardsManager::Pairs(goods)) {
    const Sprite* sprite = GoodsSprite(pair[0]);
    // A good without a picture uses up no cell, so the filled cells have no gaps between them.
    if (!sprite || shown == m_cells.Count()) continue;
    m_cells[shown].icon->SetSprite(sprite);
    m_cells[shown++].count->SetText(ShortCountText(pair[1]));
  }
  for (int i = 0; i < m_cells.Count(); ++i) m_cells[i].root->SetActive(i < shown);
}
