#pragma once

#include "data/shop_tables.h"
#include "state/inventory/item_lists.h"
#include "state/obj_base.h"

/// One offer of the shop. Whatever pays for a pack raises `Logic_Shop_Buy` with its table id; the offer of that id
/// takes its price, grants its goods and answers with `Logic_Shop_BuyFinished` and the same id.
struct ObjShopItem : ObjBase {
  ObjShopItem() = default;
  ObjShopItem(int id, ShopType type) : tableId(id), shopType(type) {}

  /// Starts listening and reads the table row. Once a launch.
  void Init();
  /// Reads `rewards`, `price` and `buyType` from the table row.
  void InitItem();
  /// Whether this kind of offer can be paid for in its row's way, and the player can afford it.
  bool CanBuy() const;

  int tableId = 0;
  ShopType shopType{};
  int buyCount = 0;

  // Not saved.
  ItemAmounts rewards;
  ItemAmounts price;
  ShopBuyType buyType = ShopBuyType::None;

  void Fields(auto& field) {
    field("tableId", tableId);
    field("shopType", shopType);
    field("buyCount", buyCount);
  }

 private:
  void BuyFinished(const IEvent& evt);
  bool IsNamedBy(int packId) const;
  bool IsPaidBy(ShopBuyType way) const { return buyType == way; }
  bool IsPaidInItems() const { return IsPaidBy(ShopBuyType::Coin) || IsPaidBy(ShopBuyType::Diamond); }
  bool IsAffordable() const;

  // What `CanBuy` asks of each kind of offer.
  bool CheckShopCoin() const { return IsPaidBy(ShopBuyType::AD) || IsPaidBy(ShopBuyType::IAP); }
  bool CheckShopDiscount() const { return CheckShopCoin(); }
  bool CheckShopDiamond() const { return IsPaidBy(ShopBuyType::IAP); }
  bool CheckSpecialofferPack() const { return IsPaidBy(ShopBuyType::IAP); }
  bool CheckClearanceGift() const { return IsPaidBy(ShopBuyType::IAP); }
  bool CheckSpecialGiftPack() const { return IsPaidBy(ShopBuyType::IAP); }
  bool CheckShopDaily() const { return IsPaidBy(ShopBuyType::Free) || IsAffordable(); }
  bool CheckShopEnergy() const;
  bool CheckShopPromotion() const;
  bool CheckPharaohTreasure() const { return IsPaidBy(ShopBuyType::Free) || CheckShopCoin(); }
  bool CheckManorPass() const { return CheckPharaohTreasure(); }
};
