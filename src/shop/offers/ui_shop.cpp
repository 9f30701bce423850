/*
 * Drives the shop panel: an opening or a refresh redraws the offer cells, lays the strip out again
 * and then glides to the page that the event names. The layout has to come first, because the
 * glide measures where the page lies in the strip. The free-bag flag in the player's shop record
 * is renewed as it is read, so both the red dot and a refresh notice a new day.
 */
#include "shop/offers/ui_shop.h"

#include "engine/app/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "framework/timer/timer.h"
#include "services/analytics/analytics_sdk_manager.h"
#include "state/inventory/track_names.h"
#include "state/shop/obj_shop.h"

namespace {

constexpr float kGlideSeconds = 0.25F;

/// The shop's state, with the free bag renewed if a new day has begun.
ObjShop& TodaysShop() {
  ObjShop& shop = PlayerShop();
  if (shop.CanRefresh()) shop.m_isDailyPackFree = true;
  return shop;
}

}  // namespace

void UIShop::Start() {
  Listen(EEventType::Logic_Show_UIShop, this, &UIBasePanel::Show);
  Listen(EEventType::Logic_UIShop_Refresh, this, &UIShop::RefreshShopUI);
  // The match's time can run out while the player shops for a revive; a retry would then start behind the shop.
  Listen(EEventType::Logic_UIResult_Show, this, [this] {
    // A plain Hide, not ClosePanel: the match is over, so no revive offer must be resumed.
    if (IsShow()) Hide();
  });
  OnTap(m_closeBtn, this, &UIShop::ClosePanel);
  AddPanelAnalyticsEvent("", "", {"free_random_prop"});
  for (const auto& cell : m_shopPropBigItemList) cell->uiShopComp = this;
}

void UIShop::Update() {
  const bool bagWaits = TodaysShop().m_isDailyPackFree;
  // This runs every frame, so the dot is touched only when its state changes.
  if (redDot->IsActive() != bagWaits) redDot->SetActive(bagWaits);
}

void UIShop::OnShowed(const IEvent& evt) {
  UIBasePanel::OnShowed(evt);
  RefreshShopUI(evt);
  for (const int packId : shopIAP) {
    AnalyticsSDKManager::Instance()->ShopShow(GameConsts2TrackConsts::IAP2PackageName(packId));
  }
}

void UIShop::RefreshShopUI(const IEvent& evt) {
  if (TodaysShop().m_isBuyBigPack) SetShown(m_shopPropBigItemList.front(), false);
  RefreshShopItem();
  RebuildLayout(*m_content);
  // An event that names no page gives UNKNOW; the strip then rewinds to its start and stays there,
  // unless a listed page has that type.
  JumpToPage(evt.HasParam1() ? evt.GetParam1<UIShopPageType>() : UIShopPageType::UNKNOW);
}

void UIShop::RefreshShopItem() const {
  for (const auto& cell : m_shopPropBigItemList) cell->Refresh();
  for (const auto& cell : m_shopPropItemList) cell->Refresh();
}

void UIShop::JumpToPage(UIShopPageType type) {
  // A glide that still waits or runs is dropped first, or it would pull the strip away from the
  // new target.
  TL::Timer::Kill(this);
  KillTweens(*m_content);
  m_content->FindInParents<ScrollView>()->SetNormalizedPosition(0);

  const auto page = std::ranges::find(m_shopPageObjsList, type, &ShopPage2Object::type);
  if (page == m_shopPageObjsList.end() || !page->transform->IsActiveInHierarchy()) return;
  // The page's place is read when the timer fires, about a frame later, and not here.
  StartTimer(this, Time::DeltaTime(), [this, target = page->transform] { GlideTo(*target); });
}

void UIShop::GlideTo(SceneObject& page) const {
  // The page's left edge, held between 0 and the part of the strip that does not fit in the
  // window. With a strip of 3000 in a window of 1000 the range is 2000, so a page at 2500 glides
  // to -2000. A strip narrower than its window has a negative range, which the outer max turns
  // into 0.
  const float left = page.LocalPosition().x + page.Rect().LocalBounds().min.x;
  const float range = m_content->Rect().Size().x - m_content->Parent()->Rect().Size().x;
  TweenAnchoredPosition(*m_content, Axis::X, -std::max(std::min(left, range), 0.F), kGlideSeconds);
}

void UIShop::ClosePanel() {
  Hide();
  Raise(EEventType::Logic_UILastChance_Resume);
}
