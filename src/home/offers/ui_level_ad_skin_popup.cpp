/*
 * Shows the progress toward the next skin as a bar that grows from its earlier fraction to the
 * present one. The buttons are locked while it fills, and a full bar brings up the controls for
 * claiming. Claiming and giving up are only raised as events here; the ladder itself is just read.
 */
#include "home/offers/ui_level_ad_skin_popup.h"

#include "engine/core/number_text.h"
#include "engine/tween/tween.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_tweens.h"
#include "framework/timer/timer.h"
#include "home/skins/snake_idle.h"
#include "services/ads/advertisement_manager.h"
#include "state/ads/obj_level_ad_skin.h"
#include "state/obj_player.h"

namespace {

constexpr float kFillSeconds = 1;
constexpr float kCountSeconds = 0.5F;

void WatchForSkin() {
  AdvertisementManager::ShowRewardedAd({}, {}, {}, [] { Raise(EEventType::Logic_LevelADSkin_WatchADS); });
}

}  // namespace

void UILevelADSkinPopup::Start() {
  Listen(EEventType::Logic_LevelADSkin_Show, this, &UIBasePanel::Show);
  Listen(EEventType::Logic_LevelADSkin_Hide, this, &UIBasePanel::Hide);
  OnTap(watchBtn, this, [] { WatchForSkin(); });
  OnTap(cancelBtn, this, &UILevelADSkinPopup::OnCancelBtn);
  OnTap(closeBtn, this, &UILevelADSkinPopup::OnCancelBtn);
}

void UILevelADSkinPopup::OnShowed(const IEvent& evt) {
  UIBasePanel::OnShowed(evt);
  Refresh();
}

void UILevelADSkinPopup::OnHided(const IEvent& evt) {
  UIBasePanel::OnHided(evt);
  // A hide in mid-fill would otherwise leave the buttons locked.
  SetButtonsOn(true);
}

void UILevelADSkinPopup::Refresh() {
  const ObjLevelADSkin& ladder = *GameSaver::Record().levelADSkin;
  const LEVEL_ADSKIN_DATA* target = ladder.GetNextData();
  // No skin is left to work toward.
  if (!target) return Hide();
  snake->RefreshUI(target->REWARD_SKIN[0]);

  float before = 0;
  // The call also writes the earlier fraction into `before`, so that is read only afterwards. With
  // 0.4 before and 1.25 now, the bar runs from 0.4 to 1 and counts as full.
  const float now = std::min(ladder.GetScoreProcess(before), 1.F);
  // A full bar that was neither claimed nor given up, because the game was closed, starts beyond its end.
  AnimateProgress(std::min(before, 1.F), now);
  SetShown(buttons, now >= 1);
  SetShown(notYet, now < 1);
}

void UILevelADSkinPopup::AnimateProgress(float from, float to) {
  SetButtonsOn(false);
  slider->SetValue(from);
  TweenValue(*slider, to, kFillSeconds).OnComplete(this, [this] { SetButtonsOn(true); });

  ShowPercent(to);
  // The number arrives in half the bar's time: going from 0.25 to 0.75, it reads 50% after a
  // quarter of a second and 75% from half a second on.
  StartTimer(this, kFillSeconds, Action(), [this, from, to](float elapsed) {
    ShowPercent(elapsed < kCountSeconds ? Lerp(from, to, elapsed / kCountSeconds) : to);
  });
}

void UILevelADSkinPopup::ShowPercent(float fraction) const {
  // Truncated, so 0.996 reads 99% and 100% appears only for a full bar.
  processTxt->SetText(fmt::format("{}%", TruncateToInt(fraction * 100)));
}

void UILevelADSkinPopup::SetButtonsOn(bool on) const {
  for (const Handle<Button>& button : {watchBtn, cancelBtn, closeBtn}) button->SetInteractable(on);
}

// Serves the close button too, so closing raises the same event as declining.
void UILevelADSkinPopup::OnCancelBtn() {
  Raise(EEventType::Logic_LevelADSkin_Cancel);
  Hide();
}
