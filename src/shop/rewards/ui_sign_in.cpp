/*
 * Runs the sign-in week: it draws each day from the record and shows the buttons that fit today's
 * state. A claim is only raised as an event, with or without a video, and the panel redraws once
 * the record reports that the day is finished.
 */
#include "shop/rewards/ui_sign_in.h"

#include "engine/core/number_text.h"
#include "framework/game_consts.h"
#include "home/skins/snake_idle.h"
#include "services/analytics/analytics_sdk_manager.h"
#include "state/activities/obj_sign.h"
#include "state/obj_player.h"
#include "ui/panel/refresh_part.h"
#include "ui/widgets/ui_lock_button.h"

namespace {

constexpr int kVideo = 0;

ObjSign& Sign() { return *GameSaver::Record().sign; }

}  // namespace

void UISignInItem::SetStatus(const ObjSignDay& day) {
  // The last day of the cycle has a drawn prize that may be a skin; the other days need only a
  // number.
  if (day.dayIdx == GameConsts::Sginin_CycleDays) {
    ShowDrawnPrize(day);
  } else {
    // There is one text for the number, so with several rewards the last count stays.
    for (const auto& [item, count] : day.GetNormalRewards(false)) num->SetText(ToText(TruncateToInt(count)));
  }
  // A day in neither of these states shows no mark.
  today->SetActive(day.state == SignDayState::NotObtained);
  obtained->SetActive(day.state == SignDayState::Obtained);
}

void UISignInItem::ShowDrawnPrize(const ObjSignDay& day) {
  double count = 0;
  // The call returns the prize's id and hands back its count through the argument.
  const int prize = day.GetRandomReward(count);
  const bool isSkin = day.IsSkinReward();
  SetShown(skinView, isSkin);
  SetShown(num, !isSkin);
  SetShown(icon, !isSkin);
  if (isSkin) {
    // A skin that lacks a row costs the day its picture alone.
    RefreshPart(*skinView, [&] { snake->RefreshUI(prize); });
  } else {
    num->SetText(ToText(TruncateToInt(count)));
  }
}

void UISignIn::Start() {
  Listen(EEventType::Logic_Show_SignUI, this, &UISignIn::CheckShow);
  Listen(EEventType::Logic_SignEntrance, this, &UISignIn::SetUpEntry);
  Listen(EEventType::Logic_SignDayFinished, this, &UISignIn::RefreshUI);
  Listen(EEventType::Login_SignRefresh, this, &UISignIn::RefreshUI);
  OnTap(receiveBtn, this, [] { Receive(); });
  OnTap(receivedBtn, this, [] { AnalyticsSDKManager::Instance()->SignClick(); });
  OnTap(adBtn, this, &UISignIn::Ad);
  OnTap(closeBtn, this, [this] {
    // Closing claims as well; with nothing left to claim, `Receive` just reports the click.
    Hide();
    Receive();
  });
  SetUpEntry();
  // If today is already signed, the panel counts as having had its turn; otherwise the flag is
  // cleared until the panel is shown. While the sign-in is locked, the flag is left alone.
  if (Sign().unlocked) Sign().isShowThisTime = Sign().SignToday();
  signMenuBtnRedDot->SetActive(Sign().CanClaimToday());
  AddPanelAnalyticsEvent("sign_show", "sign_close", {"free_sign_video"});
}

void UISignIn::SetUpEntry() {
  OnUnlockedTap(signMenuBtn, GameConsts::SystemUnlockSign, this, [] {
    Raise(EEventType::Logic_Show_SignUI);
    AnalyticsSDKManager::Instance()->HomeClick("sign");
  });
}

void UISignIn::CheckShow() {
  // Away from the home page the request is dropped, not kept for later.
  if (IsHomeShow()) Show();
}

void UISignIn::OnShowed(const IEvent& evt) {
  UIBasePanel::OnShowed(evt);
  RefreshUI();
  Sign().isShowThisTime = true;
}

void UISignIn::RefreshUI() {
  const ObjSign& sign = Sign();
  // Cells count from 0 and days from 1, so cell 0 shows day 1.
  for (int i = 0; i < uiSignInItem.Count(); ++i) uiSignInItem[i]->SetStatus(sign.Day(i + 1));
  const bool claimed = sign.SignToday();
  const bool claimable = sign.CanClaimToday();
  // `m_day + 1` is the day up for claiming. It is looked up only when there is something to claim,
  // and a day with a skin gets no video button, as a skin is not doubled.
  SetShown(adBtn, claimable && !sign.Day(sign.m_day + 1).IsSkinReward());
  SetShown(receiveBtn, claimable);
  SetShown(receivedBtn, claimed);
  SetShown(signMenuBtnRedDot, claimable);
}

void UISignIn::Receive() {
  AnalyticsSDKManager::Instance()->SignClick();
  // Both the button and the closing of the panel come here, so this check keeps a close after a
  // claim from asking a second time.
  if (Sign().CanClaimToday()) Raise(EEventType::Logic_SignDay);
}

// The claim's own reports come before the video's result.
void UISignIn::Ad() {
  AnalyticsEventADSClick(kVideo);
  // Checked before the video is requested, so none is asked for once the day is claimed. The claim
  // waits in the callback, and its `true` sets it apart from the plain claim.
  if (Sign().CanClaimToday()) RequestVideoReportingAfter(kVideo, [] { Raise(EEventType::Logic_SignDay, true); });
}
