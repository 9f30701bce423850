/*
 * Announces one unlocked feature at a time. An event that arrives while the panel is open waits in
 * a queue, and hiding the panel shows the next one. Continuing takes away the content but leaves
 * the panel open until the icon has flown to its entry, so events during the flight queue up as
 * well.
 */
#include "home/hub/ui_system_unlock.h"

#include "data/progress_tables.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "ui/panel/row_sprites.h"

namespace {

constexpr float kFlightSeconds = 0.5F;

}  // namespace

void UISystemUnlock::Start() {
  Listen(EEventType::Logic_Unlock_System_PopCommon, this, &UISystemUnlock::AddShowQueue);
  OnTap(m_continueBtn, this, &UISystemUnlock::StartHide);
}

void UISystemUnlock::AddShowQueue(const IEvent& evt) {
  if (IsShow()) {
    m_waiting.push(evt.Clone());
  } else {
    Show(evt);
  }
}

void UISystemUnlock::OnShowed(const IEvent& evt) {
  UIBasePanel::OnShowed(evt);
  m_ID = evt.GetParam1<int>();
  ShowContent(true);
  Refresh(m_ID);
}

void UISystemUnlock::OnHided(const IEvent& evt) {
  UIBasePanel::OnHided(evt);
  if (m_waiting.empty()) return;
  // Taken off the queue before Show, so that the local keeps the event alive through the call and
  // a later hide finds the following one in front.
  const std::shared_ptr<const IEvent> next = std::move(m_waiting.front());
  m_waiting.pop();
  Show(*next);
}

void UISystemUnlock::Refresh(int id) {
  SceneObject& flier = flyIcon->Object();
  // The same icon serves each announcement, so a tween still running would pull it away from this
  // reset.
  KillTweens(flier);
  flier.SetLocalPosition({0, 0});
  flier.SetLocalScale(1);
  flier.SetActive(false);

  const SYSTEM_DATA& feature = DICT_SYSTEM::Para()[id];
  imageIcon->SetSprite(SpriteOf(feature));
  flyIcon->SetSprite(SpriteOf(feature));
  m_unlockText->SetText(feature.DESCRIPTION);
}

void UISystemUnlock::ShowContent(bool shown) {
  m_continueBtn->SetEnabled(shown);
  SetShown(BgMask, shown);
  SetShown(contains, shown);
}

void UISystemUnlock::StartHide() {
  ShowContent(false);
  const auto entry = std::ranges::find(unlockSystem, m_ID, &SystemUnlockInfo::ID);
  if (entry == unlockSystem.end()) {
    Hide();
  } else {
    FlyTo(entry->targetImage->Object());
  }
}

void UISystemUnlock::FlyTo(SceneObject& target) {
  SceneObject& flier = flyIcon->Object();
  target.SetActive(false);
  flier.SetActive(true);
  // Only heights count: an icon 200 high bound for an entry 80 high shrinks to 0.4.
  TweenScale(flier, target.Rect().Size().y / flier.Rect().Size().y, kFlightSeconds);
  TweenPosition(flier, target.Position(), kFlightSeconds)
      .OnComplete(this, [this, landing = Handle<SceneObject>(target)] {
        landing->SetActive(true);
        // Last, since hiding brings on the next feature.
        Hide();
      });
}
