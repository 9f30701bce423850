/*
 * Shows one discounted pack at a time, sells it through the store and moves on to the next. While
 * the panel is enabled, a half-second timer and the purchase event both lead to `ChangeOffer`,
 * which stamps the time, advances the shared shop state and redraws. Disabling the panel undoes
 * both, and enabling it starts them again.
 */
#include "shop/unplaced/ui_shop_discount.h"

#include "data/item_tables.h"
#include "engine/core/number_text.h"
#include "framework/game_consts.h"
#include "framework/text/double_helper.h"
#include "framework/timer/timer.h"
#include "services/store/store.h"
#include "shop/packs/pack_cell.h"
#include "state/shop/obj_shop.h"
#include "ui/effects/ui_flying_manager.h"

namespace {

constexpr std::string_view kTimerId = "ShopDiscountTimer";
constexpr float kTickSeconds = 0.5F;
constexpr int kMostPurchases = 9999;

ObjShopDiscount& Discounts() { return *PlayerShop().shopDiscount; }
// The methods that draw or change the offer use it unchecked, so `Start` and `OnEnable` ask this
// first.
bool IsStocked() { return PlayerShop().shopDiscount && Discounts().currentItem; }
DateTime NextChange() { return Discounts().lastRefreshTime.AddSeconds(GameConsts::ShopDiscountRefreshTimer); }

}  // namespace

void UIShopDiscountItem::ShowLook(bool /*timed*/) { m_countTxt->SetText("+" + TL::DoubleHelper::ToString(m_count)); }

void UIShopDiscountItem::PlayFlying() { UIFlyingManager::Instance()->FlyIcon(m_id, Object(), m_count); }

void UIShopDiscount::Start() {
  if (!IsStocked()) return;
  // The offer is looked up at the tap, since it changes during the panel's life.
  OnTap(m_getBtn, this, [] { Store::Request(Discounts().currentItem->tableId); });
  Listen(EEventType::Logic_Show_UIShopDiscount, this, &UIBasePanel::Show);
}

void UIShopDiscount::OnEnable() {
  if (!IsStocked()) return;
  Listen(EEventType::Logic_Shop_BuyFinished, this, &UIShopDiscount::BuyFinished);
  StartTimer(this, kTickSeconds, &UIShopDiscount::Tick).SetId(kTimerId).SetLoops(TL::Timer::kEndless);
  RefreshUI();
}

void UIShopDiscount::OnDisable() {
  StopListening(EEventType::Logic_Shop_BuyFinished, this, &UIShopDiscount::BuyFinished);
  TL::Timer::Kill(kTimerId);
}

void UIShopDiscount::RefreshUI() {
  if (Discounts().buyCount > kMostPurchases) Hide();
  const ObjShopItem& offer = *Discounts().currentItem;
  auto reward = offer.rewards.begin();
  for (const auto& cell : m_shopDailyItems) {
    // Cells and goods are walked in step: with two goods and four cells, the last two cells hide.
    if (reward == offer.rewards.end()) {
      cell->Hide();
      continue;
    }
    cell->Init(reward->first, reward->second);
    cell->Show();
    ++reward;
  }
  ShowPrices(offer.tableId);
}

void UIShopDiscount::ShowPrices(int packId) const {
  const IAP_DATA& pack = DICT_IAP::Para()[packId];
  const float discount = DICT_SHOP_DISCOUNTPACK::Para()[pack.DISCOUNT_PACK].DISCOUNT_TEXT;
  // "$4.99" becomes 4.99. What follows the sign must be a number, or there is no value to take.
  const double price = ParseDouble(pack.PRICE_US_TEXT.substr(pack.PRICE_US_TEXT.starts_with('$') ? 1 : 0)).value();
  m_nameTxt->SetText(pack.NAME);
  m_newPriceTxt->SetText(pack.PRICE_US_TEXT);
  m_ReduceRatioTxt->SetText(ToText(discount * 100) + "%\nOFF");
  // Undoes the discount: 4.99 at a discount of 0.5 was 4.99 / 0.5 = 9.98. The discount must stay
  // below 1.
  m_oldPriceTxt->SetText(fmt::format("{:.2f}", price / (1 - discount)));
}

void UIShopDiscount::Tick() {
  if (DateTime::Now() >= NextChange()) ChangeOffer();
  m_refreshTimeTxt->SetText(TimeLeftText(NextChange()));
}

void UIShopDiscount::ChangeOffer() {
  Discounts().lastRefreshTime = DateTime::Now();
  Discounts().ChangeNextItem();
  RefreshUI();
}

void UIShopDiscount::BuyFinished(const IEvent& evt) {
  if (evt.GetParam1<int>() != Discounts().currentItem->tableId) return;
  // The goods fly first, because `ChangeOffer` refills the same cells with the next pack.
  for (const auto& cell : m_shopDailyItems) {
    if (cell->IsShow()) cell->PlayFlying();
  }
  ++Discounts().buyCount;
  ChangeOffer();
}
