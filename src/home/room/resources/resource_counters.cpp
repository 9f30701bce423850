/*
 * Keeps the heart clock and the resource counters in step with the bag. Item events lead to
 * RefreshTimer, which starts the clock while hearts are missing and stops it when they are full.
 * Each tick compares the saved time of the next heart with the present, so late ticks or time away
 * lose nothing. Free energy has a timer of its own, which swaps the count for a countdown until
 * the deadline passes. The plain counters just reread the bag.
 */
#include "home/room/resources/resource_counters.h"

#include "engine/core/number_text.h"
#include "framework/game_consts.h"
#include "framework/timer/timer.h"
#include "home/room/whole_count_text.h"
#include "state/inventory/obj_bag.h"

namespace {

constexpr const char* kHeartTimerId = "UIGameResource";
constexpr const char* kFreeEnergyTimerId = "FreeEnergy";
constexpr float kTick = 0.1F;
constexpr EEventType kCountEvents[] = {EEventType::Logic_Refresh_UIGameResource, EEventType::Logic_AddItem,
                                       EEventType::Logic_ReduceItem};

bool AreHeartsMissing() { return PlayerBag().Count(GameConsts::HeartID) < UIHeart::GetEnergyMaxCount(); }

std::string HeartWaitText(TimeSpan wait) {
  // Parts are not padded with zeros: 4 minutes 5 seconds reads "4:5", and an hour more makes it
  // "1:4:5".
  if (wait.Hours() != 0) return fmt::format("{}:{}:{}", wait.Hours(), wait.Minutes(), wait.Seconds());
  return fmt::format("{}:{}", wait.Minutes(), wait.Seconds());
}

std::string FreeEnergyText(TimeSpan left) {
  // Days are folded into the hours: 1 day, 2 hours and 5 minutes reads "26h5m". Below an hour it
  // changes to minutes and seconds, such as "12m30s".
  if (const int hours = left.Days() * 24 + left.Hours(); hours > 0) return fmt::format("{}h{}m", hours, left.Minutes());
  return fmt::format("{}m{}s", left.Minutes(), left.Seconds());
}

}  // namespace

void UIHeart::Start() {
  const auto refresh = [this] { RefreshTimer(true); };
  for (const EEventType event : kCountEvents) Listen(event, this, refresh);
  Listen(EEventType::Logic_EnergyShop_RefreshTimer, this, refresh);
  Listen(EEventType::Logic_FreeHeart_OpenTimer, this, &UIHeart::StartFreeHeartTimer);
  OnTap(m_Btn, this, &UIHeart::OnClick, kSoftTapSound);
  // The saved wait is kept, so that the time away from the game counts.
  RefreshTimer(false);
  StartFreeHeartTimer();
}

void UIHeart::RefreshTimer(bool reset) {
  if (m_itemID == GameConsts::HeartID && AreHeartsMissing()) {
    OpenTimer(reset);
  } else {
    StopTimer();
  }
  RefreshUI();
  m_freeEnergyIcon->SetText(WholeCountText(PlayerBag().Count(m_itemID)));
}

void UIHeart::OpenTimer(bool reset) {
  // Item events arrive while the clock runs too; without this return, each would push the next
  // heart back by a full wait.
  if (m_isTimer) return;
  // The flag and the timer must both be set before UpdateTime, which may fill the hearts at once
  // and call StopTimer to undo them.
  m_isTimer = true;
  if (reset) PlayerBag().nextRecordedTime = DateTime::Now().AddSeconds(GameConsts::HeartRefreshTime);
  StartTimer(this, kTick, &UIHeart::UpdateTime).SetId(kHeartTimerId).SetLoops(TL::Timer::kEndless);
  UpdateTime();
}

void UIHeart::StopTimer() {
  // The id is shared, so a counter of anything else would stop the hearts' clock.
  if (m_itemID == GameConsts::HeartID) TL::Timer::Kill(kHeartTimerId);
  m_isTimer = false;
  m_midTxt->SetText("MAX");
}

void UIHeart::UpdateTime() {
  DateTime& nextHeart = PlayerBag().nextRecordedTime;
  const DateTime now = DateTime::Now();
  // One pass is made for each wait that has run out. If the wait is 600 seconds and the saved time
  // is 1500 seconds past, 3 hearts are added, room permitting, and 300 seconds remain, shown as
  // "5:0".
  while (now >= nextHeart) {
    if (AreHeartsMissing()) PlayerBag().Item(GameConsts::HeartID).Add(1);
    // Full hearts end the catch-up here, and RefreshTimer then stops the clock and shows "MAX".
    if (!AreHeartsMissing()) return RefreshTimer(false);
    nextHeart = nextHeart.AddSeconds(GameConsts::HeartRefreshTime);
  }
  m_midTxt->SetText(HeartWaitText(nextHeart - now));
}

void UIHeart::StartFreeHeartTimer() {
  if (!PlayerBag().IsFreeEnergy()) return;
  RefreshUI();
  StartTimer(this, kTick, &UIHeart::UpdateFreeTime).SetId(kFreeEnergyTimerId).SetLoops(TL::Timer::kEndless);
}

void UIHeart::UpdateFreeTime() {
  if (PlayerBag().IsFreeEnergy()) {
    // The extra second rounds the display up: with 0.4 seconds left it reads "0m1s" instead of
    // "0m0s".
    m_freeTxt->SetText(FreeEnergyText(PlayerBag().FreeEnergyDeadline.AddSeconds(1) - DateTime::Now()));
  } else {
    TL::Timer::Kill(kFreeEnergyTimerId);
    RefreshUI();
  }
}

void UIHeart::RefreshUI() {
  const bool free = PlayerBag().IsFreeEnergy();
  // The names mislead here: m_norIcon appears during free energy, while m_freeEnergyIcon holds the
  // ordinary count and gives way to the countdown.
  SetShown(m_norIcon, free);
  SetShown(m_freeTxt, free);
  SetShown(m_freeEnergyIcon, !free);
  SetShown(m_midTxt, !free);
  SetShown(m_add, !free && AreHeartsMissing());
}

void UIHeart::OnClick() const {
  if (m_itemID == GameConsts::FreeHeartID) Raise(EEventType::Logic_Show_UIEnergShop);
  if (m_itemID == GameConsts::HeartID) Raise(EEventType::Logic_Show_UIGetMoreHeart);
}

void UIGameResource::Start() {
  for (const EEventType event : kCountEvents) Listen(event, this, &UIGameResource::Refresh);
  OnTap(m_button, this, &UIGameResource::OnClick, kSoftTapSound);
  Refresh();
}

void UIGameResource::Refresh() {
  const ObjBag& bag = PlayerBag();
  switch (m_resourceType) {
    // The type names differ from the items counted: Diamond shows the Coin count, and Hammer shows
    // the Star count.
    case GameResourceType::Diamond: return m_numTxt->SetText(TL::DoubleHelper::ToString(bag.Count(GameConsts::Coin)));
    case GameResourceType::Heart: return m_numTxt->SetText(ToText(bag.Count(GameConsts::HeartID)));
    case GameResourceType::Hammer: return m_numTxt->SetText(ToText(bag.Count(GameConsts::Star)));
  }
}

void UIGameResource::OnClick() const {
  if (m_resourceType == GameResourceType::Hammer) {
    Raise(EEventType::Logic_Show_UILock);
  } else if (m_resourceType == GameResourceType::Diamond) {
    // At home, index 0 makes UIBottom slide to its first page; elsewhere the shop board is raised
    // instead. A Heart counter ignores taps.
    m_isHome ? Raise(EEventType::Logic_Click_UIBottom, 0) : Raise(EEventType::Logic_Show_UIShopBoard);
  }
}
