/*
 * Shows a set of rewards and, once they are collected, leads back to the panel they came from.
 * OnShowed takes the owner and the amounts from the event and fills the cells; GetRewards flies
 * the visible icons off, hides the panel and starts the timer that raises the owner's event.
 */
#include "ui/unplaced/ui_general_reward.h"

#include "engine/core/number_text.h"
#include "framework/timer/timer.h"
#include "ui/effects/ui_flying_manager.h"
#include "ui/panel/row_sprites.h"

namespace {

constexpr float kHandBackDelay = 1.2F;

}  // namespace

// Only stores the values; OnShowed draws them, so Init has to come before Show.
void UIGeneralRewardItem::Init(int id, int count) {
  m_id = id;
  m_amount = count;
}

void UIGeneralRewardItem::OnShowed(const IEvent& /*evt*/) {
  m_count->SetText(ToText(m_amount));
  m_icon->SetSprite(ItemSprite(m_id));
  m_icon->SetNativeSize();
}

void UIGeneralRewardItem::PlayFlying() { UIFlyingManager::Instance()->FlyAllItem(m_id, Object()); }

void UIGeneralReward::Start() {
  Listen(EEventType::Logic_Show_UIGeneralReward, this, &UIBasePanel::Show);
  m_getBtn->onClick.Add(this, &UIGeneralReward::GetRewards);
}

void UIGeneralReward::OnShowed(const IEvent& evt) {
  // Cells in either list may still be up from the last reward.
  for (const auto* cells : {&m_items, &m_twoItems}) {
    for (const auto& cell : *cells) cell->Hide();
  }
  m_owner = evt.GetParam1<RewardPanelOwner>();
  m_rewards = evt.GetParam2<ItemAmounts>();
  UIBasePanel::OnShowed(evt);

  auto reward = m_rewards.begin();
  for (const auto& cell : Cells()) {
    if (reward == m_rewards.end()) break;
    // Fractions are dropped: 2.9 shows as 2.
    cell->Init(reward->first, TruncateToInt(reward->second));
    cell->Show();
    ++reward;
  }
}

void UIGeneralReward::GetRewards() {
  for (const auto& cell : Cells()) {
    if (cell->IsShow()) cell->PlayFlying();
  }
  // The icons get 1.2 seconds to fly before the owner's panel is asked for.
  StartTimer(this, kHandBackDelay, &UIGeneralReward::ShowOwnerPanel);
  Hide();
}

void UIGeneralReward::ShowOwnerPanel() {
  switch (m_owner) {
    case RewardPanelOwner::Lucky: return Raise(EEventType::Logic_Show_UILucky);
    case RewardPanelOwner::ADRewards: return Raise(EEventType::Logic_Show_UIADRewards);
    case RewardPanelOwner::SignIn: return Raise(EEventType::Logic_Show_SignUI);
    case RewardPanelOwner::ProductReward: return Raise(EEventType::Logic_OutPut_Cliam);
    case RewardPanelOwner::PharaohTreasure: return Raise(EEventType::Logic_Show_PharaohTreasure);
    case RewardPanelOwner::SlotMachine:
      // This event carries the id of the first reward, so an empty set raises nothing.
      if (!m_rewards.empty()) Raise(EEventType::Logic_Show_UISlotMachine, m_rewards.begin()->first);
      return;
    case RewardPanelOwner::DailyTasks: return;
  }
}
