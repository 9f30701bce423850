/*
 * Shows and hides a panel's root, announces both on the event bus, and stacks panels by one
 * sorting order shared through the app. Derived panels hook in through OnShowed and OnHided, which
 * by default send the reports named in AddPanelAnalyticsEvent. Rewarded videos all go through
 * ShowVideo, whose callbacks report the result, note it in the placement and run the reward. That
 * note goes out with the close report when the panel hides.
 */
#include "ui/panel/ui_base_panel.h"

#include "arena/match/snake_manager.h"
#include "engine/ui/canvas.h"
#include "framework/log/debugger.h"
#include "framework/timer/timer.h"
#include "services/ads/advertisement_manager.h"
#include "services/analytics/analytics_sdk_manager.h"

namespace {

/// The sorting order of the next panel to be shown. The orders between two panels are free for their own use.
struct PanelOrder {
  // The first panel gets order 0 and the second 5, which leaves 1 to 4 for whatever the first one
  // draws above itself.
  static constexpr int kStep = 5;
  int layerCount = 0;
};

constexpr float kMaskCloseDelay = 0.5F;

const char* FlagText(bool flag) { return flag ? "1" : "0"; }

}  // namespace

void UIBasePanel::Awake() {
  SetShownIfSet(m_uiRoot, false);
  if (m_mask) m_mask->onClick.Add(this, &UIBasePanel::MaskCloseDelay);
}

void UIBasePanel::Show(const IEvent& evt) {
  SwitchRoot(true);
  OnShowed(evt);
  // Read only after OnShowed, so a panel that OnShowed itself opens takes the lower order and this
  // one lies above it. The count only grows: hiding gives no order back.
  int& layerCount = App::Get<PanelOrder>().layerCount;
  if (m_uiRoot) canvas().SetSortingOrder(layerCount);
  layerCount += PanelOrder::kStep;
}

void UIBasePanel::Hide(const IEvent& evt) {
  SwitchRoot(false);
  OnHided(evt);
}

void UIBasePanel::SwitchRoot(bool shown) {
  if (!m_uiRoot) {
    TL::Debugger::LogWarning("[Tavlo] ui root is null!");
    return;
  }
  m_uiRoot->SetActive(shown);
  // The root's name goes with the event, so that a listener can tell which panel it was. It is
  // raised before OnShowed or OnHided runs.
  Raise(shown ? EEventType::Logic_UIBasePanelOpen : EEventType::Logic_UIBasePanelClose, m_uiRoot->Name());
}

bool UIBasePanel::IsHomeShow() const {
  if (SnakeManager::Instance()->m_isGaming) return false;
  // The root is among its parent's children, so this panel counts as open too when it is active.
  // The two named objects are not panels and do not count.
  return std::ranges::none_of(m_uiRoot->Parent()->Children(), [](const SceneObject* sibling) {
    return sibling->IsActiveInHierarchy() && sibling->Name() != "CenterPoint" && sibling->Name() != "flyingObjParent";
  });
}

Canvas& UIBasePanel::canvas() const { return m_uiRoot->FindOrAdd<Canvas>(); }

void UIBasePanel::MaskCloseDelay() {
  PlaySound(kSoftTapSound);
  StartTimer(this, kMaskCloseDelay, [this] { Hide(); });
}

void UIBasePanel::AddPanelAnalyticsEvent(std::string showedEventName, std::string hiddenEventName,
                                         const List<std::string>& adEventNames) {
  m_showedAnalyticsEvent = std::move(showedEventName);
  m_hiddenAnalyticsEvent = std::move(hiddenEventName);
  // An empty list keeps the placements set before; any other list replaces them all.
  if (adEventNames.empty()) return;
  m_placements.clear();
  for (const std::string& name : adEventNames) m_placements.push_back({name});
}

void UIBasePanel::AnalyticsEventOnShowed() {
  if (!m_showedAnalyticsEvent.empty()) AnalyticsSDKManager::Instance()->UIPanelShowed(m_showedAnalyticsEvent);
  for (Placement& placement : m_placements) {
    AnalyticsSDKManager::Instance()->VideoShow(placement.name);
    // Each showing starts afresh, so the close report says "0" unless a video is finished in
    // between.
    placement.isFinish = false;
  }
}

void UIBasePanel::AnalyticsEventOnHidden() {
  if (!m_hiddenAnalyticsEvent.empty()) AnalyticsSDKManager::Instance()->UIPanelHidden(m_hiddenAnalyticsEvent);
  for (Placement& placement : m_placements) {
    AnalyticsSDKManager::Instance()->VideoClose(placement.name, FlagText(placement.isFinish));
    placement.isFinish = false;
  }
}

void UIBasePanel::WatchVideo(int placement, Action onReward, Action onClosed) {
  AnalyticsEventADSClick(placement);
  RequestVideo(placement, std::move(onReward), std::move(onClosed));
}

void UIBasePanel::RequestVideo(int placement, Action onReward, Action onClosed) {
  ShowVideo(placement, std::move(onReward), std::move(onClosed), true);
}

void UIBasePanel::RequestVideoReportingAfter(int placement, Action onReward) {
  ShowVideo(placement, std::move(onReward), {}, false);
}

// With `reportsFirst` the result is reported before the reward runs, otherwise after it. The
// callbacks are bound to the panel's life, since the video may end when the panel is gone.
void UIBasePanel::ShowVideo(int placement, Action onReward, Action onClosed, bool reportsFirst) {
  const auto onFailed = [this, placement] { AnalyticsEventADSResult(false, placement); };
  const auto onSuccess = [this, placement, reportsFirst, onReward = std::move(onReward)] {
    if (reportsFirst) AnalyticsEventADSResult(true, placement);
    onReward();
    if (!reportsFirst) AnalyticsEventADSResult(true, placement);
  };
  AdvertisementManager::ShowRewardedAd({}, onClosed ? WhileAlive(this, std::move(onClosed)) : Action(),
                                       WhileAlive(this, onFailed), WhileAlive(this, onSuccess));
}

void UIBasePanel::AnalyticsEventADSClick(int index) {
  if (m_placements.HasIndex(index)) AnalyticsSDKManager::Instance()->VideoClick(m_placements[index].name);
}

void UIBasePanel::AnalyticsEventADSResult(bool isFinish, int index) {
  if (!m_placements.HasIndex(index)) return;
  AnalyticsSDKManager::Instance()->VideoResult(m_placements[index].name, FlagText(isFinish));
  SetADSFinish(isFinish, index);
}

void UIBasePanel::SetADSFinish(bool isFinish, int index) {
  if (m_placements.HasIndex(index)) m_placements[index].isFinish = isFinish;
}

int UIBasePanel::PlacementIndex(std::string_view name) const {
  const auto found = std::ranges::find(m_placements, name, &Placement::name);
  // The -1 for an unknown name fails the HasIndex test of the report methods, so nothing is
  // reported for it, while a video asked for under it is still requested.
  return found == m_placements.end() ? -1 : static_cast<int>(found - m_placements.begin());
}
