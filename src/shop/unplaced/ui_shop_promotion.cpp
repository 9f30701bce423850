/*
 * Fills the promotion's slots with offers and replaces them all together. A finished video, a
 * payment in diamonds and the one-second timer all end in `Refresh`, which stamps the time, draws
 * new offers into the shared shop state and shows them. Each cell reads its own offer from that
 * state by slot number.
 */
#include "shop/unplaced/ui_shop_promotion.h"

#include "engine/core/number_text.h"
#include "framework/timer/timer.h"
#include "services/ads/advertisement_manager.h"
#include "state/inventory/obj_bag.h"
#include "state/shop/obj_shop.h"
#include "ui/panel/row_sprites.h"

namespace {

constexpr std::string_view kTimerId = "ShopPromotionTimer";

ObjShopPromotion& Promotion() { return *PlayerShop().shopPromotion; }
DateTime NextRefresh() { return Promotion().lastRefreshTime.AddSeconds(GameConsts::ShopPromotionRefreshTimer); }

}  // namespace

// Null for a slot without an offer; `ShowOffers` hides such a cell.
const ObjShopItem* UIShopPromotionItem::Offer() const { return Promotion().currentItem[m_num].get(); }

void UIShopPromotionItem::Start() {
  UIShopPackCell::Start();
  for (const auto& button : {m_freeBtn, m_coinBuyBtn, m_diamondbuyBtn}) OnTap(button, this, [this] { Buy(); });
}

void UIShopPromotionItem::RefreshUI() {
  const ObjShopItem& offer = *Offer();
  const int limit = DICT_SHOP_PROMOTION::Para()[offer.tableId].MAX_BUY_COUNT;
  m_icon->SetSprite(ItemSprite(FirstOf(offer.rewards).first));
  m_rewardsCountTxt->SetText(fmt::format("{}/{}", offer.buyCount, limit));

  const bool onSale = offer.buyCount < limit;
  const bool isFree = offer.buyType == ShopBuyType::Free;
  // A free offer's price is not read, so it may be empty.
  const auto [currency, price] = isFree ? std::pair(0, 0.0) : FirstOf(offer.price);
  // One button shows at a time. An offer bought 2 times out of 3 and priced in coins shows the
  // coin button; at 3 out of 3 the gray one takes over.
  SetShown(m_diamondbuyGrayBtn, !onSale);
  SetShown(m_freeBtn, onSale && isFree);
  SetShown(m_coinBuyBtn, onSale && currency == GameConsts::Coin);
  SetShown(m_diamondbuyBtn, onSale && !isFree && currency != GameConsts::Coin);
  for (const auto& label : {m_coinPriceTxt, m_diamondPriceTxt}) label->SetText(ToText(price));
}

void UIShopPromotion::Start() {
  // Without a promotion there is no timer either, as `Tick` would read its missing state.
  if (!PlayerShop().shopPromotion) return;
  Listen(EEventType::Logic_Show_UIShopPromotion, this, &UIBasePanel::Show);
  // The video may end after the panel is gone, so the callback is tied to the panel's life.
  const Action refresh = WhileAlive(this, [this] { Refresh(); });
  OnTap(m_adBtn, this, [refresh] { AdvertisementManager::ShowRewardedAd({}, {}, {}, refresh); });
  OnTap(m_useDiamondBtn, this, [this] {
    if (PlayerBag().Item(GameConsts::Diamond).Reduce(kRefreshPrice)) Refresh();
  });
  StartTimer(this, 1, &UIShopPromotion::Tick).SetId(kTimerId).SetLoops(TL::Timer::kEndless);
  ShowOffers();
}

void UIShopPromotion::Refresh() const {
  // Any refresh restarts the whole wait, an early one included.
  Promotion().lastRefreshTime = DateTime::Now();
  Promotion().RefreshCurrentItemList();
  ShowOffers();
}

void UIShopPromotion::ShowOffers() const {
  for (const auto& cell : m_itemList) cell->Offer() ? cell->Show() : cell->Hide();
}

void UIShopPromotion::Tick() {
  if (DateTime::Now() >= NextRefresh()) Refresh();
  m_countdown->SetText(TimeLeftText(NextRefresh()));
}

void UIShopPromotion::CloseTimer() { TL::Timer::Kill(kTimerId); }
