/*
 * Runs interstitials as a small state machine: Ready allows a try, CD blocks it until a timer
 * ends, and Close is kept across launches. Events flip the switch or restart the cool-down, and
 * tries pass through PlayIntertitalADS, which shows an ad, polls until one is loaded, or gives up
 * quietly. The cool-down and retry timers exclude each other, because starting either stops both
 * first. Unless the status is Close, a try that reaches its end leads into a cool-down, and the
 * end of that is the next try.
 */
#include "state/ads/obj_interstitial_ad.h"

#include <array>

#include "framework/events/events.h"
#include "framework/log/debugger.h"
#include "framework/timer/timer.h"
#include "services/ads/advertisement_manager.h"
#include "services/remote/remote_config_values.h"
#include "state/obj_player.h"

namespace {

constexpr const char* InterstitalTryTimer = "InterstitalTryTimer";
constexpr const char* InterstitalCDTimer = "InterstitalCDTimer";
constexpr float kRetrySeconds = 0.5F;

/// The root objects of the panels that hold interstitials back while they are open.
constexpr std::array<std::string_view, 5> m_ignoreInterstitialView{"ShopPopUp", "SnakesSkinShop_Menu", "Result",
                                                                   "LuckySpinPopup", "SlotsPopup"};

bool IsOfQuietPanel(const IEvent& evt) {
  return std::ranges::find(m_ignoreInterstitialView, evt.GetParam1<std::string>()) != m_ignoreInterstitialView.end();
}

void StopTimers() {
  TL::Timer::Kill(InterstitalTryTimer);
  TL::Timer::Kill(InterstitalCDTimer);
}

}  // namespace

void ObjInterstitialAD::Init() {
  Listen(EEventType::Logic_GameCount_Add, this, &ObjInterstitialAD::AddGameCount);
  Listen(EEventType::Logic_UIBasePanelClose, this, &ObjInterstitialAD::TriggerViewClose);
  Listen(EEventType::Logic_UIBasePanelOpen, this, &ObjInterstitialAD::TriggerViewOpen);
  Listen(EEventType::Logic_Interstital_Play, this, &ObjInterstitialAD::TriggerIntertitalADS);
  Listen(EEventType::Logic_Interstital_Enable, this, &ObjInterstitialAD::TriggerIntertitalIsEnable);
  Listen(EEventType::Logic_Shop_BuyFinished, this, &ObjInterstitialAD::TriggerRestartIntertitalCD);
  Listen(EEventType::Logic_ADRewards_Claim, this, &ObjInterstitialAD::TriggerRestartIntertitalCD);
  Listen(EEventType::Logic_Interstital_Never_Show, this, &ObjInterstitialAD::TriggerBuyNoInterstital);

  // A cool-down saved in the record has no timer behind it after a launch, and would block tries
  // until some event started one. It therefore becomes Ready, and then a grace period if enough
  // matches were played.
  if (m_status != InterstitialStatus::Close) {
    m_status = InterstitialStatus::Ready;
    if (IsUnlock()) StartIntertitalCDTimer(static_cast<float>(RemoteConfigValues::INT_GRACE_TIME()));
  }
  m_isEnable = true;
}

bool ObjInterstitialAD::IsUnlock() const { return m_gameCount >= RemoteConfigValues::INT_GRACE_LEVEL(); }

bool ObjInterstitialAD::IsReady() { return AdvertisementManager::IsInterstitialdAdReady(); }

void ObjInterstitialAD::PlayIntertitalADS(bool force) {
  TL::Debugger::Log("播放插屏广告：Ready：{}, Enable:{}，CD：{}", IsReady(), m_isEnable, !NotInCD());
  // `force` passes the switch alone; the grace matches and the cool-down still hold. A refused try
  // starts no timer, so the next one needs a new event or the end of the cool-down.
  if (!(m_isEnable || force) || !IsUnlock() || !NotInCD()) return;
  if (!IsReady()) return StartPlayIntertitalTimer();
  // The facade has a gate of its own, and fails the try inside this call while that is shut.
  AdvertisementManager::ShowInterstitial({}, WhileAlive(this, [this] { AfterIntertitalADS(true); }),
                                         WhileAlive(this, [this] { AfterIntertitalADS(false); }));
}

void ObjInterstitialAD::SetEnable(bool enable) {
  m_isEnable = enable;
  TL::Debugger::Log("设置插屏广告屏蔽：{}", !enable);
  // During a cool-down nothing is tried here, since EndCoolDown makes its own try.
  if (enable && NotInCD()) PlayIntertitalADS(false);
}

void ObjInterstitialAD::StartIntertitalCDTimer(float seconds) {
  // This guard makes Close last. Without it, a reward video watched later would set CD, and
  // EndCoolDown would then set Ready.
  if (m_status == InterstitialStatus::Close) return;
  // A new cool-down replaces the running one and is not added to it: with 40 seconds left, a new
  // one of 30 ends after 30.
  StopTimers();
  m_status = InterstitialStatus::CD;
  TL::Timer::Start(seconds, WhileAlive(this, &ObjInterstitialAD::EndCoolDown)).SetId(InterstitalCDTimer);
}

void ObjInterstitialAD::TriggerBuyNoInterstital() {
  m_status = InterstitialStatus::Close;
  GameSaver::Record().RemoveAd();
  StopTimers();
  TL::Debugger::Log("关闭插屏广告");
}

void ObjInterstitialAD::TriggerViewClose(const IEvent& evt) {
  if (IsOfQuietPanel(evt)) SetEnable(true);
}

void ObjInterstitialAD::TriggerViewOpen(const IEvent& evt) {
  if (IsOfQuietPanel(evt)) SetEnable(false);
}

void ObjInterstitialAD::TriggerIntertitalADS(const IEvent& evt) { PlayIntertitalADS(evt.GetParam1<bool>()); }

void ObjInterstitialAD::TriggerIntertitalIsEnable(const IEvent& evt) { SetEnable(evt.GetParam1<bool>()); }

void ObjInterstitialAD::TriggerRestartIntertitalCD() {
  StartIntertitalCDTimer(static_cast<float>(RemoteConfigValues::COOLDOWN_AFTER_RVS()));
}

void ObjInterstitialAD::StartPlayIntertitalTimer() {
  StopTimers();
  // The retry drops `force`, so a forced try that found no ad loaded lapses if the switch is off
  // when the timer fires.
  TL::Timer::Start(kRetrySeconds, WhileAlive(this, [this] { PlayIntertitalADS(false); })).SetId(InterstitalTryTimer);
}

void ObjInterstitialAD::EndCoolDown() {
  m_status = InterstitialStatus::Ready;
  PlayIntertitalADS(false);
}

void ObjInterstitialAD::AfterIntertitalADS(bool success) {
  // Started first, so a callback or listener that asks for another ad is refused by NotInCD. A
  // failed try costs the same cool-down as a shown one.
  StartIntertitalCDTimer(static_cast<float>(RemoteConfigValues::COOLDOWN_BETWEEN_INTS()));
  // Emptied before the call, so that a callback which sets a new one for the next try does not
  // lose it.
  if (const auto callBack = std::exchange(m_callBack, {})) callBack(success);
  Raise(EEventType::Logic_Interstital_Play_Finish, success);
}
