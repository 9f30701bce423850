/*
 * Turns table rows into offers and decides which of them are current. Starting goes through one
 * helper, which reuses an offer that already has the id, so a saved `buyCount` survives the next
 * `Init`. The current offers share their objects with the lists they were picked from, so a change
 * to one shows in both.
 */
#include "state/shop/obj_shop_packs.h"

#include "data/item_tables.h"
#include "framework/events/events.h"
#include "state/fresh_draw.h"

namespace {

ObjShopItem& StartOffer(Entries<ObjShopItem>& offers, int id, ShopType family) {
  ObjShopItem& offer = FindOrAddEntry(offers, &ObjShopItem::tableId, id, family);
  offer.Init();
  return offer;
}

}  // namespace

void ObjShopPacks::Init() {
  for (const auto& row : DICT_IAP::Para()) {
    if (row.SHOP_TYPE == static_cast<int>(m_family)) CreateItem(row.ID);
  }
}

ObjShopItem& ObjShopPacks::CreateItem(int id) { return StartOffer(shopItems, id, m_family); }

ObjShopItem* ObjShopPacks::GetItem(int id) const { return FindEntry(shopItems, &ObjShopItem::tableId, id).get(); }

bool ObjShopSpecialofferPack::IsAllFinish() const {
  return std::ranges::all_of(shopItems, [](const auto& offer) { return offer->buyCount > 0; });
}

void ObjShopDaily::ResetRewards() {
  if (!shopItems.empty()) currentItem = FreshPick(shopItems);
  lastRefreshTime = DateTime::Now();
}

void ObjShopDiscount::Init() {
  ObjShopPacks::Init();
  // `buyCount` here is the family's own count, not that of an offer.
  if (!currentItem && buyCount == 0 && !shopItems.empty()) currentItem = shopItems.front();
}

void ObjShopDiscount::ChangeNextItem() {
  if (shopItems.empty()) return;
  // Wraps to the front: with three offers, index 2 gives (2 + 1) % 3 = 0. The check for an empty
  // list keeps the divisor above zero.
  currentItemIndex = (currentItemIndex + 1) % shopItems.Count();
  currentItem = shopItems[currentItemIndex];
}

void ObjShopPromotion::Init() {
  for (const auto& row : DICT_SHOP_PROMOTION::Para()) {
    if (row.SHOP_TYPE != static_cast<int>(ShopType::Promotion)) continue;
    StartOffer(row.DISPLAY_INDEX == 0 ? shopItems : shopRegularItems, row.ID, ShopType::Promotion);
  }
  // A new record holds six null slots, so the list is not empty and the first slot has to be
  // looked at too.
  if (currentItem.empty() || !currentItem.front()) RefreshCurrentItemList();
}

ObjShopItem* ObjShopPromotion::GetItem(int id) const {
  if (ObjShopItem* offer = ObjShopPacks::GetItem(id)) return offer;
  return FindEntry(shopRegularItems, &ObjShopItem::tableId, id).get();
}

void ObjShopPromotion::RefreshCurrentItemList() {
  Entries<ObjShopItem> slots(kSlotCount);
  for (const auto& offer : shopRegularItems) {
    // Fixed offers count their places from 1: a DISPLAY_INDEX of 3 fills `slots[2]`. Rows with 0
    // went to `shopItems` in `Init`, so they do not come through here.
    slots[DICT_SHOP_PROMOTION::Para()[offer->tableId].DISPLAY_INDEX - 1] = offer;
  }
  // The draw works on a copy of the list, so `shopItems` keeps its offers whatever is taken from
  // the pool.
  Entries<ObjShopItem> pool = shopItems;
  for (auto& slot : slots) {
    if (!slot && !pool.empty()) slot = FreshTake(pool);
    if (slot) slot->buyCount = 0;
  }
  currentItem = std::move(slots);
  Raise(EEventType::Logic_PromotionShop_RefreshFinished);
}
