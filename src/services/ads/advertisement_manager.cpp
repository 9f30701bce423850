/*
 * Passes ad requests on as signals and keeps the interstitial countdown. The static methods and
 * the component's update work on one shared State, so callers need no instance, but the countdown
 * advances only while a component is updated. Whoever binds the slots decides what a request does.
 */
#include "services/ads/advertisement_manager.h"

#include "engine/app/time.h"
#include "engine/core/random.h"
#include "framework/audio/audio_manager.h"
#include "services/ads/ad_network.h"
#include "services/ads/applovin_setting.h"
#include "services/remote/firebase_manager.h"
#include "services/remote/remote_config_values.h"

AdvertisementManager::State& AdvertisementManager::Shared() { return App::Get<State>(); }

void AdvertisementManager::ShowRewardedAd(const Action& onStart, const Action& onFinish, const Action& onFailed,
                                          const Action& onSuccess) {
  // With free ads on, no slot is asked and only onSuccess runs; onStart and onFinish are not
  // called.
  if (!m_freeAD()) {
    OnShowRewardedVideoEventHandler().Emit(onStart, onFinish, onFailed, onSuccess);
  } else if (onSuccess) {
    onSuccess();
  }
}

void AdvertisementManager::ShowInterstitial(const Action& onStart, const Action& onFinish, const Action& onFailed) {
  OnShowInterstitialEventHandler().Emit(onStart, onFinish, onFailed);
}

void AdvertisementManager::IsHaveAD(const Action& action) { CheckIsHaveAD().Emit(action); }

bool AdvertisementManager::IsInterstitialdAdReady() {
  return App::Get<AdNetwork>().IsReady(AdKind::Interstitial, ApplovinSetting::AndroidInterstitialAdUnit());
}

bool AdvertisementManager::IsRewardedAdReady() {
  return App::Get<AdNetwork>().IsReady(AdKind::Rewarded, ApplovinSetting::AndroidRewardedVideoAdUnit());
}

std::string AdvertisementManager::GenerateUserID() {
  std::string id(64, '0');
  for (char& digit : id) digit = static_cast<char>('0' + Random::Range(0, 10));
  return id;
}

void AdvertisementManager::SetGamePaused(bool paused) {
  AudioManager& audio = *AudioManagerLocator::Instance();
  audio.Settings().isBackgroundMute = paused;
  audio.Settings().isEffectMute = paused;
  audio.ApplySetting();
  Time::SetScale(paused ? 0 : 1);
}

void AdvertisementManager::Awake() {
  // Added ahead of the handler that stores the fetched values, so this is always the compiled grace time.
  FirebaseManager::FetchCompleted().emplace_back([] { SetInterstitialTimer(RemoteConfigValues::INT_GRACE_TIME()); });
  Shared().canShowInterstitial = true;
}

void AdvertisementManager::Update() {
  State& gate = Shared();
  // While inactive, the timer stands still and the last verdict stays in force.
  if (!gate.interstitialActive) return;
  // The verdict comes before the subtraction, so it turns true one update after the timer runs
  // out: 0.01 seconds left still refuses in this update and allows in the next.
  gate.canShowInterstitial = gate.interstitialTimer <= 0;
  if (!gate.canShowInterstitial) gate.interstitialTimer -= Time::DeltaTime();
}
