#pragma once

#include "engine/core/date_time.h"
#include "state/shop/obj_shop_packs.h"
#include "state/shop/obj_shop_snake_skin.h"

/// The shop's offers, the skin collection, and the state of the shop's first page.
struct ObjShop : ObjBase {
  void Init();

  /// True for the first caller of each local day, who must then set `m_isDailyPackFree`.
  bool CanRefresh();
  /// Gives, without putting them on, the closet's skins that the store sells as the pack `iapID`.
  void OnBuySkin(int iapID);

  std::unique_ptr<ObjShopSnakeSkin> shopSnakeSkin = std::make_unique<ObjShopSnakeSkin>();
  std::unique_ptr<ObjShopDiamond> shopDiamond = std::make_unique<ObjShopDiamond>();
  std::unique_ptr<ObjShopDaily> shopDaily = std::make_unique<ObjShopDaily>();
  std::unique_ptr<ObjShopSpecialofferPack> shopSpecialofferPack = std::make_unique<ObjShopSpecialofferPack>();

  // Families that the shop does not stock. These are null: test before use.
  std::shared_ptr<ObjShopCoin> shopCoin;
  std::shared_ptr<ObjShopDiscount> shopDiscount;
  std::shared_ptr<ObjShopPacks> shopEnergy;
  std::shared_ptr<ObjShopPromotion> shopPromotion;
  std::shared_ptr<ObjShopPacks> shopClearanceGift;
  std::shared_ptr<ObjShopPacks> shopRandomGift;
  std::shared_ptr<ObjShopPacks> shopWeekGift;
  std::shared_ptr<ObjShopPacks> shopMonthGift;
  std::shared_ptr<ObjShopPacks> shopPharaohTreasure;

  DateTime m_dailyPackRefreshTime;
  bool m_isDailyPackFree = false;  // the lucky bag of props can be had without a video
  bool m_isBuyBigPack = false;     // the one-time pack is owned

  void Fields(auto& field) {
    field("shopSnakeSkin", shopSnakeSkin);
    field("shopCoin", shopCoin);
    field("shopDiamond", shopDiamond);
    field("shopDiscount", shopDiscount);
    field("shopDaily", shopDaily);
    field("shopEnergy", shopEnergy);
    field("shopPromotion", shopPromotion);
    field("shopSpecialofferPack", shopSpecialofferPack);
    field("shopClearanceGift", shopClearanceGift);
    field("shopRandomGift", shopRandomGift);
    field("shopWeekGift", shopWeekGift);
    field("shopMonthGift", shopMonthGift);
    field("shopPharaohTreasure", shopPharaohTreasure);
    field("m_dailyPackRefreshTime", m_dailyPackRefreshTime);
    field("m_isDailyPackFree", m_isDailyPackFree);
    field("m_isBuyBigPack", m_isBuyBigPack);
  }
};

/// The player's shop: `PlayerShop().m_isDailyPackFree`.
ObjShop& PlayerShop();

/// Hands a completed store purchase to the record and saves it. False when the IAP table has no such pack.
bool GrantStorePack(int iapID);
