/*
 * Drives the free daily gift, and tells when the daily offers are due for a change. The gift panel
 * opens once the player's chapter reaches a configured threshold and a gift has been drawn. From
 * then on a one-second timer chooses between the claim button and the countdown. `Claim` draws the
 * next gift at once, and the fresh stamp makes the player wait for midnight.
 */
#include "shop/unplaced/ui_shop_daily.h"

#include "framework/text/count_text.h"
#include "framework/timer/timer.h"
#include "state/calendar.h"
#include "state/obj_player.h"
#include "state/profile/obj_tile.h"
#include "state/shop/obj_shop.h"
#include "ui/effects/ui_flying_manager.h"
#include "ui/panel/pack_page_events.h"
#include "ui/panel/row_sprites.h"

namespace {

constexpr std::string_view kTimerId = "ShopDailyTimer";
constexpr double kOffersTurnAtHour = 8;

ObjShopDaily& Daily() { return *PlayerShop().shopDaily; }

}  // namespace

void UIShopDaily::Start() {
  OnTap(m_btn, this, &UIShopDaily::Claim);
  Listen(EEventType::Logic_UIGameRewardFinish, this, &UIShopDaily::CheckIsCanUnlock);
  CheckIsCanUnlock();
}

void UIShopDaily::CheckIsCanUnlock() {
  const auto chapter = static_cast<float>(GameSaver::Record().tile->ChapterIndex());
  // Once the panel is up, later events end here and do not restart the timer.
  if (chapter < GameConsts::UnlockShopDaily || IsShow()) return;
  if (Daily().lastRefreshTime == DateTime::Min()) {
    // The first gift is due at once, although drawing it stamps the day.
    Daily().ResetRewards();
    Daily().lastRefreshTime = DateTime::Min();
  }
  if (!Daily().currentItem) return;
  Show();
  CloseTimer();
  StartTimer(this, 1, [this] { RefreshTimeUI(); }).SetId(kTimerId).SetLoops(TL::Timer::kEndless);
  RefreshTimeUI();
  ShowReward();
}

// This compares calendar days, not spans of 24 hours: a gift taken at 23:59 is followed by the
// next at 00:00.
bool UIShopDaily::CanRefresh() { return Daily().lastRefreshTime < DateTime::Today(); }

void UIShopDaily::RefreshTimeUI() const {
  const bool due = CanRefresh();
  SetShown(m_btn, due);
  SetShown(m_noFinish, !due);
  if (!due) m_refreshTime->SetText(TimeLeftText(DateTime::Today().AddDays(1)));
  // Sent on every tick, so that the red dot appears when midnight passes with the panel open.
  Raise(EEventType::Logic_BottomButttonRedDot, BottomButtonType::Shop, due);
}

void UIShopDaily::ShowReward() const {
  const auto [itemId, count] = FirstOf(Daily().currentItem->rewards);
  m_rewardImg->SetSprite(ItemSprite(itemId));
  m_rewardCountTxt->SetText(ShortCountText(count));
}

void UIShopDaily::Claim() {
  // This refers into the shop's own state, so all that concerns the old gift must come before
  // `ResetRewards` draws another.
  const ObjShopItem& gift = *Daily().currentItem;
  Raise(EEventType::Logic_Shop_Buy, gift.tableId);
  UIFlyingManager::Instance()->FlyIcon(0, m_rewardImg->Object(), FirstOf(gift.rewards).second,
                                       m_rewardImg->GetSprite());
  Daily().ResetRewards();
  ShowReward();
  // Now, or the button would give more gifts until the timer's next tick.
  RefreshTimeUI();
}

void UIShopDaily::CloseTimer() { TL::Timer::Kill(kTimerId); }

void UIShopDailyItem::Start() {
  UIShopPackCell::Start();
  for (const auto& button : m_buyBtns) OnTap(button, this, [this] { Buy(); });
}

bool UIShopDailyItem::CanRefresh() {
  return HasDayTurned(Daily().lastRefreshTime, DateTime::Today().AddHours(kOffersTurnAtHour));
}
