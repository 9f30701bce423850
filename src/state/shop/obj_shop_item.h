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
  bool IsPaidInItems() const { return buyType == ShopBuyType::Coin || buyType == ShopBuyType::Diamond; }
  bool IsAffordable() const;
};
