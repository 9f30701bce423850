/*
 * Sets up the overlay with its tip and banner strip hidden, then shows the tip on request.
 */
#include "services/ads/ad_tip.h"

#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "framework/events/events.h"
#include "framework/timer/timer.h"

void AdTip::Start() {
  RectTransform& strip = bannerMask->Rect();
  // Only the height is fixed; the width stays as laid out.
  strip.SetSize({strip.Size().x, androidBannerHeight});
  failTip->SetActive(false);
  SetBannerMaskShown(false);
  removeADBtn->onClick.Add(this, [] { Raise(EEventType::Logic_Show_UIADRemove); });
}

void AdTip::ShowFailTip() {
  failTip->SetActive(true);
  // Without this, a timer from an earlier call would hide the new tip before its second is over.
  TL::Timer::Kill(this);
  StartTimer(this, 1, [this] { failTip->SetActive(false); });
}

void AdTip::SetBannerMaskShown(bool shown) {
  bannerMask->SetActive(shown);
  removeADBtn->Object().SetActive(shown);
}
