/*
 * Sells the shop's cells in two ways. A cell with m_itemID is settled at once from its table row
 * by BuyRow, or by WatchAd for a video. A cell with m_iapID only sends a request to the store, and
 * its BuyFinished runs later, when the buy event comes back with the same id. Refresh picks
 * between the buy and the video button.
 */
#include "shop/offers/offer_cells.h"

#include "data/item_tables.h"
#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "framework/game_consts.h"
#include "framework/text/count_text.h"
#include "framework/text/double_helper.h"
#include "services/ads/advertisement_manager.h"
#include "services/store/store.h"
#include "shop/offers/ui_shop.h"
#include "state/inventory/obj_bag.h"
#include "state/inventory/rewards_manager.h"
#include "state/shop/obj_shop.h"
#include "ui/effects/ui_flying_manager.h"
#include "ui/panel/row_sprites.h"

namespace {

/// Gives the first (item, count) pair of `pairs`, and shows it.
void GiveBundle(const List<int>& pairs) {
  // Needs at least two entries; any further pairs are ignored.
  PlayerBag().Item(pairs[0]).Add(pairs[1]);
  RewardsManager::ShowPopup(pairs[0], pairs[1]);
}

}  // namespace

void UIShopOfferItem::Start() {
  Listen(EEventType::Logic_Shop_Buy, this, [this](const IEvent& evt) {
    // The event reaches every listening cell, so each one answers only to its own product.
    if (evt.GetParam1<int>() == m_iapID) BuyFinished();
  });
  OnTap(m_buyBtn, this, &UIShopOfferItem::BuyItem);
  // The video button is optional, so only its own wiring may follow this line.
  if (!m_adBtn) return;
  OnTap(m_adBtn, this, &UIShopOfferItem::WatchAd);
}

void UIShopOfferItem::BuyItem() {
  if (m_itemID != 0) BuyRow();
  if (m_iapID != 0) Store::Request(m_iapID);
}

void UIShopOfferItem::OfferVideo(bool video) const {
  SetShown(m_buyBtn, !video);
  SetShown(m_adBtn, video);
}

void UIShopPropBigItem::Refresh() const {
  RefreshContained([this] {
    if (m_itemID != 0) OfferVideo(!PlayerShop().m_isDailyPackFree);
  });
}

void UIShopPropBigItem::BuyRow() {
  DrawBundle();
  // Uses up the free bundle, so the Refresh after it swaps the buy button for the video one.
  PlayerShop().m_isDailyPackFree = false;
  Refresh();
}

void UIShopPropBigItem::WatchAd() {
  uiShopComp->WatchVideo(UIShop::kLuckyBagVideo, WhileFilled(this, &UIShopPropBigItem::DrawBundle));
}

void UIShopPropBigItem::DrawBundle() const {
  // One whole pair is drawn, not one of each: from (1, 5) and (2, 3) the player gets either 5 of
  // item 1 or 3 of item 2.
  const List<List<int>> bundles = RewardsManager::Pairs(DICT_SHOP_ITEMSPACK::Para()[m_itemID].RANDOM_REWARD);
  GiveBundle(Random::Pick(bundles));
}

void UIShopPropBigItem::BuyFinished() {
  // Set before the shop is shown again, so that a redraw already finds the pack bought.
  PlayerShop().m_isBuyBigPack = true;
  // Showing the shop again lifts it to the top, so the popup comes after it.
  Raise(EEventType::Logic_Show_UIShop);
  RewardsManager::ShowPopup(RewardsManager::AllocationItems(DICT_IAP::Para()[m_iapID].REWARD_ITEMS));
}

void UIShopPropItem::Refresh() const {
  RefreshContained([this] {
    // In the short form, as the room's coin page shows the same packs.
    if (m_iapID != 0) m_numText->SetText(TL::DoubleHelper::ToString(DICT_IAP::Para()[m_iapID].REWARD_ITEMS[1]));
    if (m_itemID == 0) return;
    const SHOP_ITEMS_DATA& offer = DICT_SHOP_ITEMS::Para()[m_itemID];
    m_icon->SetSprite(ItemSprite(offer.REWARD_ITEMS[0]));
    m_nameText->SetText(offer.NAME);
    m_numText->SetText(CountText(offer.REWARD_ITEMS[1]));
    // The amount is the second entry of BUY_PRICE. A shorter list means the offer has no price and
    // shows the video button alone, which also keeps BuyRow from reading a missing entry.
    const bool hasPrice = offer.BUY_PRICE.Count() >= 2;
    if (hasPrice) m_priceText->SetText(ToText(offer.BUY_PRICE[1]));
    OfferVideo(!hasPrice);
  });
}

void UIShopPropItem::BuyRow() {
  const SHOP_ITEMS_DATA& offer = DICT_SHOP_ITEMS::Para()[m_itemID];
  // The goods are given only once the coins have been taken; otherwise nothing changes and a text
  // flies up from the button.
  if (PlayerBag().Item(GameConsts::Coin).Reduce(offer.BUY_PRICE[1])) {
    GiveBundle(offer.REWARD_ITEMS);
  } else {
    UIFlyingManager::Instance()->FlyText(m_buyBtn->Object(), GameConsts::FlyingTextEmptyCoin);
  }
}

void UIShopPropItem::WatchAd() {
  const auto give = [this] { GiveBundle(DICT_SHOP_ITEMS::Para()[m_itemID].REWARD_ITEMS); };
  AdvertisementManager::ShowRewardedAd({}, {}, {}, WhileFilled(this, give));
}

void UIShopPropItem::BuyFinished() { GiveBundle(DICT_IAP::Para()[m_iapID].REWARD_ITEMS); }
