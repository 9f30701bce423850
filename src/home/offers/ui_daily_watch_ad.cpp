/*
 * Counts videos toward a quota in the saved record and grants the rewards when it is met. A timer
 * refreshes the quota's time display each second, whether the panel is shown or not, and the end
 * of a game reward is the moment at which the opening chapter is checked.
 */
#include "home/offers/ui_daily_watch_ad.h"

#include "framework/text/count_text.h"
#include "framework/timer/timer.h"
#include "services/ads/advertisement_manager.h"
#include "state/ads/obj_daily_watch_ad.h"
#include "state/inventory/obj_bag.h"
#include "state/obj_player.h"
#include "state/profile/obj_tile.h"
#include "ui/effects/ui_flying_manager.h"
#include "ui/panel/row_sprites.h"

namespace {

constexpr int kOpeningChapter = 10;

ObjDailyWatchAD& Quota() { return *GameSaver::Record().dailyWatchAD; }

}  // namespace

void UIDailyWatchAD::Start() {
  Listen(EEventType::Logic_Show_UIDailyWatchAD, this, &UIBasePanel::Show);
  Listen(EEventType::Logic_UIGameRewardFinish, this, &UIDailyWatchAD::RefreshOpenButtton);
  OnTap(m_closeBtn, this, [this] { Hide(); });
  OnTap(m_ADBtn, this,
        [this] { AdvertisementManager::ShowRewardedAd({}, {}, {}, WhileAlive(this, &UIDailyWatchAD::ADComplete)); });
  StartTimer(this, 1, [] { Quota().RefreshTimeUI(); }).SetId("UIDailyWatchADTimer").SetLoops(TL::Timer::kEndless);
  RefreshUI();
}

void UIDailyWatchAD::OnShowed(const IEvent& evt) {
  UIBasePanel::OnShowed(evt);
  Quota().m_isShow = false;
  RefreshUI();
}

void UIDailyWatchAD::RefreshUI() const {
  int slot = 0;
  for (const auto& [itemId, count] : Quota().rewards) {
    // Rewards fill the icons in order, so the list needs at least as many icons as there are
    // rewards.
    Image& icon = *rewardList[slot++];
    icon.SetSprite(ItemSprite(itemId));
    icon.Object().Child(0).Get<Text>().SetText(ShortCountText(count));
  }
}

void UIDailyWatchAD::RefreshOpenButtton() {
  ObjDailyWatchAD& quota = Quota();
  // The chapter is noted in m_ADIndexs, so later events in the same chapter do not raise m_isShow
  // again once opening the panel has cleared it.
  if (GameSaver::Record().tile->ChapterIndex() == kOpeningChapter && !quota.m_ADIndexs.Contains(kOpeningChapter)) {
    quota.m_ADIndexs.push_back(kOpeningChapter);
    quota.m_isShow = true;
  }
  quota.ChackShow();
}

void UIDailyWatchAD::ADComplete() {
  ObjDailyWatchAD& quota = Quota();
  // Counts first and compares after: with 3 videos needed, the first two return here with the
  // panel still open, and the third pays.
  if (++quota.m_ADCount < quota.m_ADNeedCount) return;
  PlayerBag().AddItemsOrEnergy(quota.rewards);
  for (const auto& [itemId, count] : quota.rewards) UIFlyingManager::Instance()->FlyAllItem(itemId, m_ADBtn->Object());
  Hide();
}
