#pragma once

#include <string>
#include <vector>

#include "services/ads/ad_network.h"
#include "services/ads/advertisement_manager.h"

/// Serves the ad facade from the ad network: keeps one interstitial and one rewarded video loaded, and turns the
/// network's callbacks into the caller's actions and the ad funnel's reports.
class ApplovinManager final : public AdvertisementManager {
 public:
  void Start() override;
  /// The game shows no banners, so nothing calls this.
  /// Unreached: the game never runs this.
  void InitializeBannerAds();

 private:
  /// One of the two full-screen formats.
  struct Format {
    AdKind kind;
    /// What the reports and the log call it.
    const char* reportName;
    const char* logName;
    const char* loadingLine;
    std::string adUnitId;
    /// Failed loads in a row.
    int retryAttempt = 0;
  };

  void OnSdkInitialized();
  void SetUp(Format& format);
  void Load(const Format& format);
  void LoadInterstitial() { Load(m_interstitial); }
  void LoadRewardedAd() { Load(m_rewarded); }
  void OnLoaded(Format& format, const AdInfo& ad);
  void OnLoadFailed(Format& format, const AdErrorInfo& error);
  void OnDisplayFailed(const Format& format, const AdErrorInfo& error);
  bool IsReady(const Format& format) const;

  void ServeInterstitial(const Action& onStart, const Action& onFinish, const Action& onFailed);
  void ServeRewardedAd(const Action& onStart, const Action& onFinish, const Action& onFailed, const Action& onSuccess);
  void ServeIsHaveAD(const Action& action) const;
  void ServeBanner(bool shown);

  void OnInterstitialHidden(const AdInfo& ad);
  void OnRewardReceived(const AdInfo& ad);
  void OnRewardedHidden(const AdInfo& ad);
  void RunPendingFinishes();

  Format m_interstitial{AdKind::Interstitial};
  Format m_rewarded{AdKind::Rewarded};
  std::string bannerAdUnitId;
  /// Shared by both formats: what a failed display leaves here runs when the next ad closes.
  std::vector<Action> OnFinishAdEventHandler;
  Action OnFinishRewardedVideoWithSuccessEventHandler;
};
