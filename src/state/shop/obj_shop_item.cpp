/*
 * Models one shop offer whose table row depends on its shop type. `InitItem` reads how the offer
 * is paid for and what it gives, `CanBuy` picks the check for the type, and `BuyFinished` answers
 * the purchase event by taking the price and handing over the rewards.
 */
#include "state/shop/obj_shop_item.h"

#include "data/item_tables.h"
#include "framework/events/events.h"
#include "state/inventory/obj_bag.h"
#include "state/inventory/rewards_manager.h"

void ObjShopItem::Init() {
  Listen(EEventType::Logic_Shop_Buy, this, &ObjShopItem::BuyFinished);
  InitItem();
}

// Clears the old values first, so it can run again without mixing two rows, and so types that read
// no row end up with no buy type, rewards or price.
void ObjShopItem::InitItem() {
  buyType = ShopBuyType::None;
  rewards.clear();
  price.clear();

  // Generic because the rows come from different tables that share these two columns.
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
      // Promotions are the one type that gets an item price here.
      price = RewardsManager::SplitList(DICT_SHOP_PROMOTION::Para()[tableId].PRICE);
      break;
    case ShopType::PharaohTreasure: read(DICT_PHARAOHTREASURE::Para()[tableId]); break;
    case ShopType::Daily:
    case ShopType::Energy: break;
  }
}

bool ObjShopItem::CanBuy() const {
  switch (shopType) {
    case ShopType::Coin: return CheckShopCoin();
    case ShopType::Diamond: return CheckShopDiamond();
    case ShopType::Discount: return CheckShopDiscount();
    case ShopType::Daily: return CheckShopDaily();
    case ShopType::Energy: return CheckShopEnergy();
    case ShopType::Promotion: return CheckShopPromotion();
    case ShopType::SpecialofferPack: return CheckSpecialofferPack();
    case ShopType::ClearanceGift: return CheckClearanceGift();
    case ShopType::SpecialGift:
    case ShopType::WeekGift:
    case ShopType::MonthGift: return CheckSpecialGiftPack();
    case ShopType::PharaohTreasure: return CheckPharaohTreasure();
    case ShopType::ManorPass: return CheckManorPass();
  }
  // Reached only by a value outside the cases above, which cannot be bought.
  return false;
}

bool ObjShopItem::CheckShopEnergy() const {
  // Free and video offers pass without a price; diamonds need one that the bag can cover.
  return IsPaidBy(ShopBuyType::Free) || IsPaidBy(ShopBuyType::AD) || (IsPaidBy(ShopBuyType::Diamond) && IsAffordable());
}

bool ObjShopItem::CheckShopPromotion() const {
  // With a MAX_BUY_COUNT of 3, counts 0, 1 and 2 pass and 3 is refused.
  return buyCount < DICT_SHOP_PROMOTION::Para()[tableId].MAX_BUY_COUNT && CheckShopDaily();
}

void ObjShopItem::BuyFinished(const IEvent& evt) {
  // The event reaches every offer, so each checks whether it is meant. `CanBuy` is asked again
  // before anything changes, because paying and raising `buyCount` can both alter its answer.
  if (!IsNamedBy(evt.GetParam1<int>()) || !CanBuy()) return;
  if (IsPaidInItems()) PlayerBag().Pay(price);
  ++buyCount;
  PlayerBag().AddItemsOrEnergy(rewards);
  Raise(EEventType::Logic_Shop_BuyFinished, tableId);
}

// Matches the offer's own row id, or for a treasure sold through the store, the id of the IAP row
// it points to.
bool ObjShopItem::IsNamedBy(int packId) const {
  if (packId == tableId) return true;
  // A treasure from the store arrives under the id of its IAP row.
  return shopType == ShopType::PharaohTreasure && IsPaidBy(ShopBuyType::IAP) &&
         packId == DICT_PHARAOHTREASURE::Para()[tableId].IAP_ID;
}

// An empty price counts as not affordable, so an offer whose price was never read is not given
// away.
bool ObjShopItem::IsAffordable() const { return IsPaidInItems() && !price.empty() && PlayerBag().CanPay(price); }
