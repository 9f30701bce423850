#pragma once

#include "engine/core/date_time.h"
#include "state/shop/obj_shop_item.h"

/// The offers of one family of packs, in the order of their table rows.
struct ObjShopPacks : ObjBase {
  explicit ObjShopPacks(ShopType family = {}) : m_family(family) {}

  /// Starts an offer for every IAP row of the family. Once a launch.
  void Init();
  /// Finds or appends the offer, and starts it.
  ObjShopItem& CreateItem(int id);
  /// Unreached: the game never runs this.
  ObjShopItem* GetItem(int id) const;

  Entries<ObjShopItem> shopItems;

  void Fields(auto& field) { field("shopItems", shopItems); }

 private:
  ShopType m_family;
};

/// The coin packs sold by the store.
struct ObjShopDiamond : ObjShopPacks {
  ObjShopDiamond() : ObjShopPacks(ShopType::Diamond) {}
};

/// The one-time packs.
struct ObjShopSpecialofferPack : ObjShopPacks {
  ObjShopSpecialofferPack() : ObjShopPacks(ShopType::SpecialofferPack) {}

  /// Whether each has been bought.
  bool IsAllFinish() const;

  void Fields(auto& field) { field("items", shopItems); }
};

/// The daily gift. No table feeds it, so it has no offers.
struct ObjShopDaily : ObjShopPacks {
  ObjShopDaily() : ObjShopPacks(ShopType::Daily) {}

  /// Makes a random offer, if there is any, the current one and stamps the time.
  /// Unreached: the game never runs this.
  void ResetRewards();

  DateTime lastRefreshTime;
  std::shared_ptr<ObjShopItem> currentItem;

  void Fields(auto& field) {
    field("shopItems", shopItems);
    field("lastRefreshTime", lastRefreshTime);
    field("currentItem", currentItem);
  }
};

/// Coin packs for videos.
struct ObjShopCoin : ObjShopPacks {
  ObjShopCoin() : ObjShopPacks(ShopType::Coin) {}
};

/// Discounted packs, offered one at a time.
struct ObjShopDiscount : ObjShopPacks {
  ObjShopDiscount() : ObjShopPacks(ShopType::Discount) {}

  /// Unreached: the game never runs this.
  void Init();
  /// Unreached: the game never runs this.
  void ChangeNextItem();

  std::shared_ptr<ObjShopItem> currentItem;
  int currentItemIndex = 0;
  DateTime lastRefreshTime = DateTime::Now();
  int buyCount = 0;

  void Fields(auto& field) {
    field("shopItems", shopItems);
    field("currentItem", currentItem);
    field("currentItemIndex", currentItemIndex);
    field("lastRefreshTime", lastRefreshTime);
    field("buyCount", buyCount);
  }
};

/// Six slots of SHOP_PROMOTION offers: some fixed, the others drawn from `shopItems`.
struct ObjShopPromotion : ObjShopPacks {
  static constexpr int kSlotCount = 6;

  ObjShopPromotion() : ObjShopPacks(ShopType::Promotion) {}

  /// Unreached: the game never runs this.
  void Init();
  /// Unreached: the game never runs this.
  ObjShopItem* GetItem(int id) const;
  /// Fills the slots anew and raises `Logic_PromotionShop_RefreshFinished`.
  /// Unreached: the game never runs this.
  void RefreshCurrentItemList();

  Entries<ObjShopItem> shopRegularItems;
  DateTime lastRefreshTime = DateTime::Now();
  /// One a slot; null in a slot that is not filled.
  Entries<ObjShopItem> currentItem = Entries<ObjShopItem>(kSlotCount);

  void Fields(auto& field) {
    field("shopRegularItems", shopRegularItems);
    field("shopItems", shopItems);
    field("lastRefreshTime", lastRefreshTime);
    field("currentItem", currentItem);
  }
};
