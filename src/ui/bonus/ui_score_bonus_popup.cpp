/*
 * Runs the panel of the score bonus and its icon on the hub, each with a clock of its own. A tap
 * on a buy button does not change the bonus here: it leads to `Logic_ScoreBouns_WatchOrBuy`, and
 * the level-up event redraws the markers, the price and the red dot. Both clocks go through
 * `CountDown`, which starts and stops their timers by the time left. The panel's clock runs only
 * while the panel is shown; the icon's does not depend on that.
 */
#include "ui/bonus/ui_score_bonus_popup.h"

#include "engine/core/number_text.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_tweens.h"
#include "framework/log/debugger.h"
#include "framework/text/count_text.h"
#include "framework/text/time_helper.h"
#include "services/analytics/analytics_sdk_manager.h"
#include "state/activities/obj_score_bouns.h"
#include "state/inventory/obj_bag.h"
#include "state/obj_player.h"
#include "ui/panel/shop_link.h"
#include "ui/widgets/ui_lock_button.h"

namespace {

constexpr float kGlideSeconds = 0.5F;
/// What the panel's clock reads while no window runs, where a count of zero would look stuck.
constexpr std::string_view kNoWindow = "Not started";

const ObjScoreBouns& Bonus() { return *GameSaver::Record().scoreBouns; }

}  // namespace

void UIScoreBonusPopup::Start() {
  OnTap(btnADS, this, &UIScoreBonusPopup::OnADSBtn);
  OnTap(btnCoin, this, &UIScoreBonusPopup::OnCoinBtn);
  OnTap(btnClose, this, [this] { Hide(); });
  btnEnterIcon->InitButtonID(GameConsts::SystemUnlockScoreBonus)
      .AddUnlockBtnListener(WhileAlive(this, &UIScoreBonusPopup::Open));
  Listen(EEventType::Logic_ScoreBouns_OnLevelUp, this, &UIScoreBonusPopup::OnLevelChanged);
  Listen(EEventType::Logic_ScoreBouns_End, this, &UIScoreBonusPopup::OnLevelChanged);
  // Only the icon's clock is started here; the panel's is started by `UpdateProcess`, on showing
  // or on a change of level.
  Listen(EEventType::Logic_ScoreBouns_Start, this, &UIScoreBonusPopup::RefreshIconTimer);
  Listen(EEventType::Logic_Unlock_System, this, [this](const IEvent& evt) {
    if (evt.GetParam1<int>() == GameConsts::SystemUnlockScoreBonus) RefreshIcon();
  });
  RefreshIcon();
  CreateLevelObjs();
  AddPanelAnalyticsEvent("score_show", "score_close", {"free_score_video"});
}

void UIScoreBonusPopup::Open() {
  AnalyticsSDKManager::Instance()->HomeClick("score bonus");
  Show();
  PlaySound(kTapSound);
}

void UIScoreBonusPopup::OnShowed(const IEvent& evt) {
  UIBasePanel::OnShowed(evt);
  Refresh();
}

void UIScoreBonusPopup::OnHided(const IEvent& evt) {
  UIBasePanel::OnHided(evt);
  // `Refresh` starts this clock again at the next showing. The icon's timer is a separate one and
  // runs on.
  KillUpdateTimer();
}

void UIScoreBonusPopup::OnCoinBtn() {
  AnalyticsSDKManager::Instance()->ScoreClick("coin");
  // A pair: the item's id, then how many of it. Null when there is no next level to buy.
  const List<int>* price = Bonus().GetNextCost();
  if (!price) return;
  // The bag's own entry, which names the price's ITEMS row when that is missing: the buy is then refused, rather than
  // sending the player to the shop for coins that the bag cannot hold.
  if (PlayerBag().Item((*price)[0]).IsEnough((*price)[1])) {
    // The flag tells how the level is paid for: false for the price in items, true for a video.
    Raise(EEventType::Logic_ScoreBouns_WatchOrBuy, false);
  } else {
    OpenShop(UIShopPageType::Gold);
  }
}

void UIScoreBonusPopup::OnADSBtn() {
  AnalyticsSDKManager::Instance()->ScoreClick("video");
  WatchVideo(0, [] { Raise(EEventType::Logic_ScoreBouns_WatchOrBuy, true); });
}

void UIScoreBonusPopup::OnLevelChanged() {
  UpdateProcess(true);
  CheckShowRedDot();
}

void UIScoreBonusPopup::CreateLevelObjs() {
  const List<int> percents = ObjScoreBouns::GetAllPrecentRate();
  const auto levels = static_cast<float>(percents.Count());
  for (const int percent : percents) {
    SceneObject& marker = goProcess.Instantiate(sliderProcess->Object());
    // Added before the name and the place are worked out, so the count starts at 1. With four
    // levels the first marker stands a quarter of the way from `xPos[0]` and the last one on
    // `xPos[1]`; no marker stands at the very start.
    m_goLevels.emplace_back(marker);
    marker.SetName(fmt::format("{}{}", goProcess.name, m_goLevels.Count()));
    marker.FindInChildren<Text>(Search::IncludeInactive)->SetText(fmt::format("{}%", percent));
    const float share = static_cast<float>(m_goLevels.Count()) / levels;
    marker.SetLocalPosition({Lerp(xPos[0], xPos[1], share), marker.LocalPosition().y});
  }
  // One unit of the slider is one level, so a value of 2 out of 4 is the same share as that of the
  // second marker.
  sliderProcess->SetMaxValue(levels);
}

void UIScoreBonusPopup::UpdateProcess(bool glides) {
  // The number of levels reached: a rate found at index 1 gives step 2. Markers 0 and 1 then look
  // reached, and marker 1 is the current one. At step 0 no marker is either.
  const int step = ObjScoreBouns::GetAllPrecentRate().IndexOf(Bonus().GetCurrectPrecentRate()) + 1;
  TL::Debugger::Log("Score bonus step {}", step);
  // A glide that is still running would go on writing its own values over the one set below.
  KillTweens(sliderProcess->Object());
  if (glides) {
    TweenValue(*sliderProcess, static_cast<float>(step), kGlideSeconds);
  } else {
    sliderProcess->SetValue(static_cast<float>(step));
  }
  for (int i = 0; i < m_goLevels.Count(); ++i) {
    m_goLevels[i]->Child(0).SetActive(i < step);
    m_goLevels[i]->Child(1).SetActive(i >= step);
    m_goLevels[i]->Child(3).SetActive(i == step - 1);
  }
  // Also reached while the panel is hidden, since level events come at any time; the check inside
  // then leaves the clock stopped.
  StartUpdateTimer();

  const List<int>* price = Bonus().GetNextCost();
  // Without a price the old text stays, out of sight, because its button is hidden below.
  if (price) txtCoin->SetText(CountText((*price)[1]));
  SetShown(btnADS, price);
  SetShown(btnCoin, price);
  goTopLevel->SetActive(!price);
}

void UIScoreBonusPopup::StartUpdateTimer() {
  // Passes itself as the tick, so every second leads back here. `CountDown` then finds its timer
  // running and just rewrites the text, or stops it at the end.
  if (IsShow()) CountDown(m_countTimer, *txtCountDonw, &UIScoreBonusPopup::StartUpdateTimer);
}

void UIScoreBonusPopup::KillUpdateTimer() {
  // The handle is emptied along with the timer; a stale one would make `CountDown` believe that a
  // clock still runs.
  KillTimer(std::exchange(m_countTimer, nullptr));
  txtCountDonw->SetText(std::string(kNoWindow));
}

void UIScoreBonusPopup::RefreshIcon() {
  RefreshIconTimer();
  CheckShowRedDot();
}

void UIScoreBonusPopup::RefreshIconTimer() {
  goEnterTimer->SetActive(CountDown(m_iconTimer, *txtEnterTimer, &UIScoreBonusPopup::RefreshIconTimer));
}

void UIScoreBonusPopup::CheckShowRedDot() {
  // Before the unlock the dot is left as it is; the unlock event calls `RefreshIcon`, which comes
  // back here.
  if (ObjScoreBouns::IsUnlock()) goRedDot->SetActive(!Bonus().IsTopLevel());
}

// The timer comes by reference, because the member itself has to be filled on the first call and
// emptied on the last.
bool UIScoreBonusPopup::CountDown(Handle<TL::Timer>& timer, Text& text, void (UIScoreBonusPopup::*tick)()) {
  // A window that the wall clock ends still has seconds on its count while it announces the end.
  const float seconds = Bonus().IsScoreBouns() ? std::max(0.F, Bonus().GetScoreBounsRemaining()) : 0;
  // Fractions are cut off: 59.9 seconds read as 59. With 0.4 left the text is a time of zero, not
  // `kNoWindow`, and the timer runs on until nothing is left.
  text.SetText(seconds > 0 ? TL::TimeHelper::ConvertTimeStr(TruncateToInt(seconds)) : std::string(kNoWindow));
  if (seconds <= 0) {
    KillTimer(std::exchange(timer, nullptr));
  } else if (!timer) {
    timer = StartTimer(this, 1, tick).SetLoops(TL::Timer::kEndless);
  }
  return seconds > 0;
}
