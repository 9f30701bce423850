/*
 * Drives the boost bars and the two match signs from events. A boost event fills its bar and lets
 * a tween empty it, the start of a game decides which sign applies, and a timer keeps the score
 * bonus bar up to date. RefreshContainer() shows or hides the container from two flags and the
 * bars' own active state.
 */
#include "ui/hud/ui_prop_slider.h"

#include "arena/match/snake_manager.h"
#include "engine/core/number_text.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_tweens.h"
#include "framework/timer/timer.h"
#include "state/activities/obj_activity_zoo_race.h"
#include "state/activities/obj_score_bouns.h"
#include "state/obj_player.h"
#include "state/progress/obj_prop_upgrade.h"

namespace {

constexpr const char* kBonusTimer = "UIPropSlider_ScoreBounds";

std::string PassPercentage() { return ToText(ObjActivityZooRace::GetPassportMul() * 100) + "%"; }

// The value is set last, since completing a tween moves it to its end. A completion callback that
// runs here hides the bar, so a caller that wants it visible must show it after this.
void Clear(Slider& bar) {
  bar.Object().SetActive(false);
  CompleteTweens(bar.Object());
  bar.SetValue(0);
}

}  // namespace

void UIPropSlider::Start() {
  Listen(EEventType::Logic_Prop_RefreshSlider, this, &UIPropSlider::Refresh);
  Listen(EEventType::Logic_Prop_ResetSlider, this, &UIPropSlider::ResetSlider);
  Listen(EEventType::Logic_UICommon_RefreshByMode, this, &UIPropSlider::OnGameStart);
  Listen(EEventType::Game_BackHome, this, &UIPropSlider::HideSigns);
}

bool UIPropSlider::HasSliderShow() const {
  return m_activityScoreMultiplier || m_bounds ||
         std::ranges::any_of(m_bars, [](const BoostBar& bar) { return bar.slider->Object().IsActive(); });
}

void UIPropSlider::Refresh(const IEvent& evt) {
  const int boostId = evt.GetParam1<int>();
  if (boostId == GameConsts::PropaAtivityScoreMultiplierID) ShowPassBar();
  const auto bar = std::ranges::find(m_bars, boostId, &BoostBar::boostId);
  if (bar != m_bars.end()) RunBar(*bar);
}

// A boost taken again while its bar still runs starts over: the old tween is ended first, so that
// it cannot hide the bar halfway through the new run. With a duration of 10 seconds the bar stands
// at 0.5 after 5.
void UIPropSlider::RunBar(const BoostBar& bar) {
  Clear(*bar.slider);
  bar.slider->SetValue(1);
  SetShown(bar.slider, true);
  const float duration = GameSaver::Record().propUpgrade->Item(bar.boostId).Duration();
  TweenValue(*bar.slider, 0, duration).SetEase(Ease::Linear).OnComplete(this, [this, slider = bar.slider] {
    SetShown(slider, false);
    RefreshContainer();
  });
  RefreshContainer();
}

void UIPropSlider::ShowPassBar() {
  SceneObject& bar = m_activityScoreMultiplierSlider->Object();
  m_activityScoreMultiplierSlider->SetValue(0);
  bar.SetActive(true);
  if (Text* text = bar.FindInChildren<Text>(Search::IncludeInactive)) text->SetText(PassPercentage());
  m_activityScoreMultiplier = true;
  RefreshContainer();
}

void UIPropSlider::ResetSlider() {
  m_activityScoreMultiplier = false;
  Clear(*m_activityScoreMultiplierSlider);
  for (const BoostBar& bar : m_bars) Clear(*bar.slider);
}

// The last match's signs and timer go before the flags are decided afresh. The pass counts only in
// activity mode and the score bonus only in the others; a multiplier of 1 shows neither.
void UIPropSlider::OnGameStart() {
  HideSigns();
  m_activityScoreMultiplier = m_bounds = false;
  if (SnakeManager::Instance()->m_currentGameMode == GameMode::Activity) {
    if (ObjActivityZooRace::GetPassportMul() > 1) ShowPassSign();
  } else if (GameSaver::Record().scoreBouns->GetCurrectRate() > 1) {
    ShowScoreBonus();
  }
  RefreshContainer();
}

void UIPropSlider::HideSigns() {
  m_activityScoreObj->SetActive(false);
  m_scoreBoundsObj->SetActive(false);
  TL::Timer::Kill(kBonusTimer);
}

void UIPropSlider::ShowPassSign() {
  m_activityScoreObj->SetActive(true);
  m_activityScoreMultipText->SetText("x" + PassPercentage());
  m_activityScoreMultiplier = true;
}

void UIPropSlider::ShowScoreBonus() {
  m_scoreBoundsObj->SetActive(true);
  m_socreBoundText->SetText(fmt::format("{}%", GameSaver::Record().scoreBouns->GetCurrectPrecentRate()));
  StartTimer(this, 1, &UIPropSlider::TickScoreBonus).SetId(kBonusTimer).SetLoops(TL::Timer::kEndless);
  m_bounds = true;
}

// The bar holds the share of the bonus time that is left, so a quarter of it gives 0.25. At zero
// the sign goes, and the timer that calls this is stopped with it.
void UIPropSlider::TickScoreBonus() {
  const float secondsLeft = GameSaver::Record().scoreBouns->GetScoreBounsRemaining();
  m_scoreBoundsSlider->SetValue(secondsLeft / GameConsts::ScoreBouns_During);
  if (secondsLeft <= 0) HideSigns();
}
