/*
 * Keeps the free chest's button in step with the record: box events show or hide it, and while it
 * is visible its label, red dot and animation are set anew each frame. A tap asks for the ready
 * box to be opened, or else tells the player how long is left.
 */
#include "shop/rewards/ui_online_reward.h"

#include "engine/tween/animator.h"
#include "framework/game_consts.h"
#include "framework/text/time_helper.h"
#include "services/analytics/analytics_sdk_manager.h"
#include "state/activities/obj_online_reward.h"
#include "state/obj_player.h"
#include "ui/widgets/ui_lock_button.h"

namespace {

const ObjOnlineReward& Boxes() { return *GameSaver::Record().onlineReward; }

}  // namespace

void UIOnlineReward::Start() {
  for (const EEventType event : {EEventType::Logic_OnlineReward_Active, EEventType::Logic_OnlineReward_Inactive,
                                 EEventType::Logic_OnlineReward_DailyRefresh}) {
    Listen(event, this, &UIOnlineReward::RefreshButton);
  }
  OnUnlockedTap(boxBtn, GameConsts::SystemUnlockFreeBox, this, &UIOnlineReward::OnBoxTapped);
  // Sets the first state, as no event need come before the button is seen.
  RefreshButton();
}

void UIOnlineReward::Update() {
  if (boxBtn->Object().IsActiveInHierarchy()) RefreshText();
}

// After the day's last box the button stays away, also over a relaunch, until the boxes renew or a missing box's row
// comes back.
void UIOnlineReward::RefreshButton() { SetShown(boxBtn, Boxes().Box() != nullptr); }

void UIOnlineReward::RefreshText() {
  const bool isReady = Boxes().boxAvailable;
  boxTimerText->SetText(isReady ? "Collect" : TL::TimeHelper::ConvertTimeMinutesStr(Boxes().remainder));
  m_redDot->SetActive(isReady);
  m_logo->SetEnabled(isReady);
  // An animation that is switched off midway can leave the logo at an odd size, so the size is put
  // back.
  if (!isReady) m_logo->Object().SetLocalScale(1);
}

void UIOnlineReward::OnBoxTapped() {
  if (Boxes().boxAvailable) {
    Raise(EEventType::Logic_OnlineReward_Open);
  } else {
    // Update has already written the time left into the label, so the tip shows the same text as
    // the button.
    Raise(EEventType::Logic_PopupTips, "The chest will be opened after " + boxTimerText->GetText());
  }
  AnalyticsSDKManager::Instance()->HomeClick("free box");
}
