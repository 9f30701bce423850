/*
 * Carries one offer from opening to payout: the opening event's type is kept in a field, a tap
 * starts the video, and Grant reads the field to set the amount.
 */
#include "home/room/bag/ui_ad_reward.h"

#include "framework/game_consts.h"
#include "services/ads/advertisement_manager.h"
#include "state/inventory/obj_bag.h"
#include "ui/effects/ui_flying_manager.h"

void UIADReward::Start() {
  Listen(EEventType::Logic_Show_UIADReward, this, &UIADReward::ShowPanel);
  m_closeButton->onClick.Add(this, [this] { Hide(); });
  m_adBtn->onClick.Add(this, &UIADReward::WatchAd);
}

void UIADReward::OnShowed(const IEvent& evt) {
  UIBasePanel::OnShowed(evt);
  m_currentType = evt.GetParam1<ADRewardType>();
  SetShown(m_coinBg, m_currentType == ADRewardType::Coin);
  SetShown(m_diamondBg, m_currentType == ADRewardType::Diamond);
}

void UIADReward::WatchAd() {
  AdvertisementManager::ShowRewardedAd({}, {}, {}, WhileAlive(this, &UIADReward::Grant));
  // The panel closes without waiting for the video's outcome, so Grant must not count on it still
  // being shown.
  Hide();
}

void UIADReward::Grant() {
  const int amount = AmountOf(m_currentType);
  PlayerBag().Item(GameConsts::Coin).Add(amount);
  UIFlyingManager::Instance()->FlyAllItem(GameConsts::Coin, *m_flyStartPos);
  UIFlyingManager::Instance()->FlyText(*m_flyStartPos, fmt::format("+{}", amount));
}
