#include "services/local/local_ad_network.h"

#include "engine/app/time.h"
#include "engine/core/number_text.h"
#include "services/local/next_frame_answers.h"

void LocalAdNetwork::Initialize(const std::string& /*sdkKey*/, Action onInitialized) {
  AnswerNextFrame(std::move(onInitialized));
}

void LocalAdNetwork::Load(AdKind kind, const std::string& adUnitId) {
  AnswerNextFrame([this, kind, adUnitId] {
    constexpr std::array kFormats{"INTER", "REWARDED", "BANNER"};
    Slot& slot = SlotOf(kind);
    if (failLoads) {
      slot.callbacks.loadFailed.Emit({"NoFill", "No ad was available"});
      return;
    }
    slot.ad = {.adUnitId = adUnitId,
               .format = kFormats[static_cast<size_t>(kind)],
               .networkName = "Local",
               .networkPlacement = "placeholder",
               .revenuePrecision = "exact"};
    slot.callbacks.loaded.Emit(slot.ad);
    slot.isReady = true;
  });
}

bool LocalAdNetwork::IsReady(AdKind kind, const std::string& adUnitId) const {
  const Slot& slot = m_slots[static_cast<size_t>(kind)];
  return slot.isReady && slot.ad.adUnitId == adUnitId;
}

void LocalAdNetwork::Show(AdKind kind, const std::string& adUnitId) {
  const bool canDisplay = IsReady(kind, adUnitId) && !failDisplays;
  SlotOf(kind).isReady = false;
  if (!canDisplay) {
    AnswerNextFrame([this, kind] { On(kind).displayFailed.Emit({"DisplayFailed", "The ad could not be displayed"}); });
    return;
  }
  App::Suspend();
  m_showing.push_back(kind);
  if (m_showing.size() == 1) DisplayFirst();
}

void LocalAdNetwork::DisplayFirst() {
  m_displayedAt = Time::RealTime();
  m_isDisplayReported = false;
  onChanged.Emit();
  // As a real network does, it reports the display after the call that asked for it has returned.
  AnswerNextFrame([this, display = ++m_displayCount] {
    if (display == m_displayCount) ReportDisplay();
  });
}

void LocalAdNetwork::ReportDisplay() {
  if (std::exchange(m_isDisplayReported, true)) return;
  const Slot& slot = SlotOf(m_showing.front());
  slot.callbacks.displayed.Emit(slot.ad);
  slot.callbacks.revenuePaid.Emit(slot.ad);
}

int LocalAdNetwork::SecondsLeft() const {
  // Sixty frames add up to a hair under a second.
  constexpr double kRoundingSlack = 1e-6;
  return std::max(0, CeilToInt(m_displayedAt + kAdSeconds - Time::RealTime() - kRoundingSlack));
}

void LocalAdNetwork::Close() {
  if (!IsShowing()) return;
  // An ad closed at once was displayed all the same.
  ReportDisplay();
  const Slot& slot = SlotOf(m_showing.front());
  const bool earned = IsShowingRewarded() && SecondsLeft() == 0;

  // The screen moves on before the callbacks run, since they may show the next ad.
  m_showing.pop_front();
  App::Resume();
  if (IsShowing()) {
    DisplayFirst();
  } else {
    onChanged.Emit();
  }
  if (earned) slot.callbacks.rewardReceived.Emit(slot.ad);
  slot.callbacks.hidden.Emit(slot.ad);
}
