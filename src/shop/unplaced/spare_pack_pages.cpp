/*
 * Extends the coin pack cell with a button that pays by video, and sets up further pages that
 * differ in their show event, their family of packs and whether they have a close button.
 */
#include "shop/unplaced/spare_pack_pages.h"

#include "services/ads/advertisement_manager.h"
#include "state/shop/obj_shop.h"

void UIShopCoinItem::Start() {
  UIShopDiamondItem::Start();
  // The video's callback can come late, so `WhileAlive` ties it to this cell.
  OnTap(m_adBtn, this,
        [this] { AdvertisementManager::ShowRewardedAd({}, {}, {}, WhileAlive(this, [this] { Buy(); })); });
}

void UIShopCoinItem::RefreshUI() {
  UIShopDiamondItem::RefreshUI();
  // Has to follow the base refresh, which writes the bare number anew each time: "500" becomes
  // "+500", and the signs do not pile up.
  m_rewardsCountTxt->SetText("+" + m_rewardsCountTxt->GetText());
  const bool byVideo = Offer()->buyType == ShopBuyType::AD;
  SetShown(m_adBtn, byVideo);
  SetShown(m_buyBtn, !byVideo);
}

void UIShopDiamondAlone::Start() {
  SetUp(EEventType::Logic_Show_UIAloneDiamondShop, PlayerShop().shopDiamond.get());
  BindClose(ADRewardType::Diamond);
}

void UIShopCoin::Start() { SetUp(EEventType::Logic_Show_UIShopCoin, PlayerShop().shopCoin.get()); }

void UIShopCoinAlone::Start() {
  SetUp(EEventType::Logic_Show_UIAloneCoinShop, PlayerShop().shopCoin.get());
  BindClose(ADRewardType::Coin);
}
