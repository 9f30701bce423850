/*
 * Opens two panels of the room on their events; the tip also closes itself by a timer.
 */
#include "home/room/ui_room_notices.h"

#include "framework/timer/timer.h"

void UILock::Start() {
  Listen(EEventType::Logic_Show_UILock, this, &UIBasePanel::Show);
  OnTap(
      m_closeButton, this, [this] { Hide(); }, kSoftTapSound);
  OnTap(m_returnPlaying, this, &UILock::ReturnPlaying, kSoftTapSound);
}

void UILock::ReturnPlaying() {
  Raise(EEventType::Logic_Show_UIGameTile);
  Hide();
}

void UIGameTips::Start() { Listen(EEventType::Logic_Show_UIGameTips, this, &UIBasePanel::Show); }

void UIGameTips::OnShowed(const IEvent& evt) {
  constexpr const char* kTimerId = "UIGameTips";
  constexpr float kSecondsShown = 2;
  m_text->SetText("Continue decorating the room to unlock " + evt.GetParam1<std::string>());
  // A new tip cancels the old countdown. Otherwise a tip raised 1.5 seconds after the first would
  // vanish after half a second.
  TL::Timer::Kill(kTimerId);
  StartTimer(this, kSecondsShown, [this] { Hide(); }).SetId(kTimerId);
}
