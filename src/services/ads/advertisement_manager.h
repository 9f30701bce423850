#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

/// The one door to rewarded videos and interstitials, and the countdown that spaces interstitials out. It knows no ad
/// network: a subclass binds its slots when it starts, and until then every request is dropped.
class AdvertisementManager : public Component {
 public:
  // Any action may be empty. Those that run later must end with what they call: wrap them in `WhileAlive`.

  /// With a video loaded: `onStart` now, `onSuccess` when the reward is earned, `onFinish` when the video closes.
  /// Without one: `onFailed` now. A video that fails to display calls nothing more.
  static void ShowRewardedAd(const Action& onStart, const Action& onFinish, const Action& onFailed,
                             const Action& onSuccess);
  /// The same for an interstitial, which also fails while the countdown runs.
  static void ShowInterstitial(const Action& onStart, const Action& onFinish, const Action& onFailed);
  /// Runs `action` before it returns if a rewarded video is loaded, and otherwise never.
  static void IsHaveAD(const Action& action);
  static bool IsInterstitialdAdReady();
  /// Unreached: the game never runs this.
  static bool IsRewardedAdReady();
  /// Unreached: the game never runs this.
  static void ShowBanner() { OnShowBannerEventHandler().Emit(); }
  /// Unreached: the game never runs this.
  static void HideBanner() { OnHideBannerEventHandler().Emit(); }

  /// Seconds of game time until the next interstitial may show. The verdict follows at the next update.
  static void SetInterstitialTimer(double seconds) { Shared().interstitialTimer = seconds; }
  /// Unreached: the game never runs this.
  static double InterstitialTimer() { return Shared().interstitialTimer; }
  static bool IsCanShowInterstital() { return Shared().canShowInterstitial; }
  /// Whether the countdown runs; it does not for a player who removed ads.
  static void SetInterstitialActive(bool isActive) { Shared().interstitialActive = isActive; }
  /// Unreached: the game never runs this.
  static bool IsInterstitalActive() { return Shared().interstitialActive; }
  static void SetIsBannerActive(bool isActive) { Shared().bannerActive = isActive; }
  static bool IsBannerActive() { return Shared().bannerActive; }
  /// The debug switch that grants rewards without a video:  `AdvertisementManager::m_freeAD() = true;`
  static bool& m_freeAD() { return Shared().freeAds; }

  // The slots

  using InterstitialSlot = Signal<const Action&, const Action&, const Action&>;
  using RewardedSlot = Signal<const Action&, const Action&, const Action&, const Action&>;
  static InterstitialSlot& OnShowInterstitialEventHandler() { return Shared().showInterstitial; }
  static RewardedSlot& OnShowRewardedVideoEventHandler() { return Shared().showRewarded; }
  static Signal<>& OnShowBannerEventHandler() { return Shared().showBanner; }
  static Signal<>& OnHideBannerEventHandler() { return Shared().hideBanner; }
  static Signal<const Action&>& CheckIsHaveAD() { return Shared().checkRewarded; }

  /// 64 random digits.
  static std::string GenerateUserID();
  /// Mutes the game and stops its time. Ads do not use this pair, since resuming clears the player's own mutes.
  /// Unreached: the game never runs this.
  static void PauseGame() { SetGamePaused(true); }
  /// Unreached: the game never runs this.
  static void ResumeGame() { SetGamePaused(false); }

  void Awake() override;
  void Update() override;

 private:
  struct State {
    InterstitialSlot showInterstitial;
    RewardedSlot showRewarded;
    Signal<> showBanner;
    Signal<> hideBanner;
    Signal<const Action&> checkRewarded;
    double interstitialTimer = 0;
    bool bannerActive = false;
    bool canShowInterstitial = false;
    bool interstitialActive = false;
    bool freeAds = false;
  };

  static State& Shared();
  /// Unreached: the game never runs this.
  static void SetGamePaused(bool paused);
};
