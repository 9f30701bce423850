/*
 * Shows one tip at a time: an event or a call to `Show` cancels the running tip, then a coroutine
 * holds the new text and fades it upwards.
 */
#include "ui/effects/popup_msg.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"

void PopupMsg::Start() { Listen(EEventType::Logic_PopupTips, this, &PopupMsg::PopupTips); }

// Holds for 1 second, then rises to a local y of 100 while fading for 0.5 seconds.
void PopupMsg::PopupTips(const IEvent& evt) { Show(evt.HasParam1() ? evt.GetParam1<std::string>() : "", 0.5F, 1, 100); }

void PopupMsg::Show(std::string msg, float appearDur, float waitTime, float height) {
  // The last tip may still be waiting or already be fading, so both its task and its tweens are
  // stopped; a leftover fade would end by hiding the new tip.
  StopTasks();
  KillTweens(canvasGroup->Object());
  StartTask(Play(std::move(msg), appearDur, waitTime, height));
}

Task PopupMsg::Play(std::string msg, float appearDur, float waitTime, float height) {
  SetShown(canvasGroup, true);
  // An earlier tip leaves the object raised and transparent, so position and alpha start over.
  canvasGroup->Object().SetLocalPosition({0, 0});
  canvasGroup->SetAlpha(1);
  txtMsg->SetText(msg);
  co_await WaitForSeconds(waitTime);
  TweenLocalPosition(canvasGroup->Object(), Axis::Y, height, appearDur);
  TweenAlpha(*canvasGroup, 0, appearDur).OnComplete(this, [this] { SetShown(canvasGroup, false); });
}
