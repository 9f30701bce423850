/*
 * Puts a short offer over a halted arena. Showing the panel stops the snakes and starts the
 * countdown; closing it or running out of time leads to the result, while the video leads back
 * into the match. A result or an exit raised elsewhere ends the offer too.
 */
#include "home/match/ui_time_up.h"

#include "arena/match/snake_manager.h"
#include "engine/core/number_text.h"
#include "framework/timer/timer.h"
#include "services/ads/advertisement_manager.h"

namespace {

constexpr const char* kTimerId = "UITimeUp";
constexpr int kSecondsToDecide = 5;

}  // namespace

void UITimeUp::Start() {
  Listen(EEventType::Logic_UITimeUp_Show, this, &UIBasePanel::Show);
  Listen(EEventType::Logic_UIResult_Show, this, &UITimeUp::Dismiss);
  Listen(EEventType::Logic_GameMode_Exit, this, &UITimeUp::Dismiss);
  OnTap(m_closeBtn, this, &UITimeUp::OpenResult);
  OnTap(m_adBtn, this, &UITimeUp::WatchAd);
}

void UITimeUp::OnShowed(const IEvent& /*evt*/) {
  m_countDown = kSecondsToDecide;
  // A countdown left from an earlier showing would take a second step off the same count.
  TL::Timer::Kill(kTimerId);
  m_countDownText->SetText(ToText(m_countDown));
  StartTimer(this, 1, &UITimeUp::Tick).SetId(kTimerId).SetLoops(TL::Timer::kEndless);
  SnakeManager::Instance()->StopSnake(true);
}

void UITimeUp::Tick() {
  if (--m_countDown == 0) OpenResult();
  m_countDownText->SetText(ToText(m_countDown));
}

void UITimeUp::OpenResult() {
  Dismiss();
  // This event comes back to Dismiss, whose IsShow check then skips a second Hide.
  Raise(EEventType::Logic_UIResult_Show);
}

void UITimeUp::WatchAd() {
  // The countdown stops here, or it could open the result while the video plays.
  TL::Timer::Kill(kTimerId);
  AdvertisementManager::ShowRewardedAd({}, {}, {}, WhileAlive(this, &UITimeUp::ResumeGame));
}

void UITimeUp::ResumeGame() {
  Hide();
  const auto match = SnakeManager::Instance();
  if (match->m_currentGameMode == GameMode::Time) Raise(EEventType::Logic_GameMode_Time, 0);
  match->StopSnake(false);
}

// The offer ends with its match, or its count would open a second result.
void UITimeUp::Dismiss() {
  TL::Timer::Kill(kTimerId);
  if (IsShow()) Hide();
}
