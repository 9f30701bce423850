#include "state/shop/obj_shop_item.h"

#include "data/item_tables.h"
#include "framework/events/events.h"
#include "state/inventory/obj_bag.h"
#include "state/inventory/rewards_manager.h"

void ObjShopItem::Init() {
  Listen(EEventType::Logic_Shop_Buy, this, &ObjShopItem::BuyFinished);
  InitItem();
}

void ObjShopItem::InitItem() {
  buyType = ShopBuyType::None;
  rewards.clear();
  price.clear();

  const auto read = [this](const auto& row) {
    buyType = static_cast<ShopBuyType>(row.BUY_TYPE);
    rewards = RewardsManager::SplitList(row.REWARD_ITEMS);
  };
  switch (shopType) {
    case ShopType::Coin:
    case ShopType::Diamond:
    case ShopType::Discount:
    case ShopType::SpecialofferPack:
    case ShopType::ClearanceGift:
    case ShopType::SpecialGift:
    case ShopType::WeekGift:
    case ShopType::MonthGift:
    case ShopType::ManorPass: read(DICT_IAP::Para()[tableId]); break;
    case ShopType::Promotion:
      read(DICT_SHOP_PROMOTION::Para()[tableId]);
      price = RewardsManager::SplitList(DICT_SHOP_PROMOTION::Para()[tableId].PRICE);
      break;
    case ShopType::PharaohTreasure: read(DICT_PHARAOHTREASURE::Para()[tableId]); break;
    case ShopType::Daily:
    case ShopType::Energy: break;
  }
}

bool ObjShopItem::CanBuy() const {
  const bool isFree = buyType == ShopBuyType::Free;
  const bool byVideo = buyType == ShopBuyType::AD;
  const bool byStore = buyType == ShopBuyType::IAP;
  switch (shopType) {
    case ShopType::Coin:
    case ShopType::Discount: return byVideo || byStore;
    case ShopType::Diamond:
    case ShopType::SpecialofferPack:
    case ShopType::ClearanceGift:
    case ShopType::SpecialGift:
    case ShopType::WeekGift:
    case ShopType::MonthGift: return byStore;
    case ShopType::Daily: return isFree || IsAffordable();
    case ShopType::Energy: return isFree || byVideo || (buyType == ShopBuyType::Diamond && IsAffordable());
    case ShopType::Promotion:
      return buyCount < DICT_SHOP_PROMOTION::Para()[tableId].MAX_BUY_COUNT && (isFree || IsAffordable());
    case ShopType::PharaohTreasure:
    case ShopType::ManorPass: return isFree || byVideo || byStore;
  }
  return false;
}

void ObjShopItem::BuyFinished(const IEvent& evt) {
  if (!IsNamedBy(evt.GetParam1<int>()) || !CanBuy()) return;
  if (IsPaidInItems()) PlayerBag().Pay(price);
  ++buyCount;
  PlayerBag().AddItemsOrEnergy(rewards);
  Raise(EEventType::Logic_Shop_BuyFinished, tableId);
}

bool ObjShopItem::IsNamedBy(int packId) const {
  if (packId == tableId) return true;
  // A treasure from the store arrives under the id of its IAP row.
  return shopType == ShopType::PharaohTreasure && buyType == ShopBuyType::IAP &&
         packId == DICT_PHARAOHTREASURE::Para()[tableId].IAP_ID;
}

bool ObjShopItem::IsAffordable() const { return IsPaidInItems() && !price.empty() && PlayerBag().CanPay(price); }
