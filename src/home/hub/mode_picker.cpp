/*
 * Starts a match from a mode's card, plainly or with a bonus after a video, and reports what the
 * player did. Open and CloseSelectMode frame one visit: the first empties m_earned, the video
 * callbacks fill it, and the second reports a result for each placement. A match leaves through
 * Hide instead and skips that closing report.
 */
#include "home/hub/mode_picker.h"

#include "home/hub/mode_launcher.h"
#include "services/ads/advertisement_manager.h"
#include "services/analytics/analytics_sdk_manager.h"
#include "state/inventory/track_names.h"

namespace {

/// In the order in which they are reported. The reports' readers know them by these spellings.
const OrderedMap<GameMode, std::string> kPlacements{
    {GameMode::Infinity, "free_endlessbounds_video"}, {GameMode::Speed, "free_speedbouns_video"},
    {GameMode::Team, "free_teambouns_video"},         {GameMode::Activity, "free_zoobouns_video"},
    {GameMode::Time, "free_timebouns_video"},
};

}  // namespace

void ModePicker::Start() {
  // The hub raises this when it opens the league itself, which cancels a return to the picker.
  Listen(EEventType::Logic_UISelectMode_State, this, [this] { m_isShowSelectMode = false; });
  OnTap(m_modeSelectionCloseBtn, this, &ModePicker::CloseSelectMode);
  for (const Entry& entry : m_entries) WireEntry(entry);
}

void ModePicker::WireEntry(const Entry& entry) {
  const GameMode mode = entry.mode;
  const std::string& name = GameConsts2TrackConsts::GameModeID2Track[ModeRowId(mode)];
  // The handlers outlive this call, so they capture the mode and the name by copy.
  OnTap(entry.playBtn, this, [this, mode, name] {
    m_launcher->Play(mode);
    AnalyticsSDKManager::Instance()->GameModeClick("", name);
  });
  OnTap(entry.adBtn, this, [this, mode, name] {
    mode == GameMode::Ranking ? OpenRankDetail() : WatchBonusVideo(mode);
    // The first argument tells the two buttons apart: it is empty for a plain start and holds the
    // mode's name here.
    AnalyticsSDKManager::Instance()->GameModeClick(name, name);
  });
}

void ModePicker::Open() {
  m_modeSelection->SetActive(true);
  for (const auto& [mode, placement] : kPlacements) AnalyticsSDKManager::Instance()->VideoShow(placement);
  AnalyticsSDKManager::Instance()->UIPanelShowed("gamemode_show");
  m_earned.clear();
}

void ModePicker::CloseSelectMode() {
  Hide();
  for (const auto& [mode, placement] : kPlacements) {
    AnalyticsSDKManager::Instance()->VideoClose(placement, m_earned.Contains(mode) ? "1" : "0");
  }
  AnalyticsSDKManager::Instance()->UIPanelHidden("gamemode_close");
}

void ModePicker::OpenRankDetail() {
  Raise(EEventType::Logic_Show_UIRankItem);
  CloseSelectMode();
  // Stays set until Logic_UISelectMode_State clears it. Meanwhile UIStartMenu answers
  // Logic_UISelectMode_Show by opening the picker again.
  m_isShowSelectMode = true;
}

// The mode must have an entry in kPlacements. Ranking has none, which is why WireEntry sends it to
// the league instead.
void ModePicker::WatchBonusVideo(GameMode mode) {
  const auto onFailed = [this, mode] { RecordVideoResult(mode, false); };
  const auto onSuccess = [this, mode] {
    m_launcher->PlayWithBonus(mode);
    RecordVideoResult(mode, true);
  };
  AnalyticsSDKManager::Instance()->VideoClick(kPlacements[mode]);
  AdvertisementManager::ShowRewardedAd({}, {}, WhileAlive(this, onFailed), WhileAlive(this, onSuccess));
}

void ModePicker::RecordVideoResult(GameMode mode, bool earned) {
  // The last video decides: one that earns its bonus and then one that fails leave the mode out,
  // so closing reports "0" for it.
  earned ? m_earned.Add(mode) : m_earned.Remove(mode);
  AnalyticsSDKManager::Instance()->VideoResult(kPlacements[mode], earned ? "1" : "0");
}
