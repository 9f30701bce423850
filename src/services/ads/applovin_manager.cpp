#include "services/ads/applovin_manager.h"

#include "engine/app/app.h"
#include "engine/core/number_text.h"
#include "framework/events/events.h"
#include "framework/timer/timer.h"
#include "services/ads/applovin_setting.h"
#include "services/analytics/analytics_sdk_manager.h"
#include "services/analytics/analytics_services.h"
#include "services/remote/remote_config_values.h"

namespace {

constexpr int kMaxRetryDoublings = 6;

AdNetwork& Network() { return App::Get<AdNetwork>(); }
AnalyticsSDKManager& Analytics() { return *AnalyticsSDKManager::Instance(); }

void RunIfGiven(const Action& action) {
  if (action) RunContained("an ad's action", action);
}

/// Logs `line`, and reports that `ad` reached a step of the funnel.
void ReportStep(std::string_view line, std::string_view step, const AdInfo& ad) {
  Log::Info("{}", line);
  Analytics().AdInfoFunc(step, ad, "");
}

void TrackAdRevenue(std::string_view logName, const AdInfo& ad) {
  constexpr auto kCurrency = "USD";
  Log::Info("{} revenue paid", logName);
  App::Get<ImpressionService>().LogAdImpression({{"ad_platform", "Applovin"},
                                                 {"ad_unit_name", ad.adUnitId},
                                                 {"ad_format", ad.format},
                                                 {"ad_source", ad.networkName},
                                                 {"currency", kCurrency},
                                                 {"value", ToText(ad.revenue)}});
  App::Get<AttributionService>().TrackAdRevenue(
      {"applovin_max_sdk", ad.revenue, kCurrency, ad.networkName, ad.adUnitId, ad.placement});
}

}  // namespace

void ApplovinManager::Start() {
  m_interstitial = {AdKind::Interstitial, AdFormat::AdFormat_Interstitial, "Interstitial",
                    "Loading Interstitial Ad not ready", ApplovinSetting::AndroidInterstitialAdUnit()};
  m_rewarded = {AdKind::Rewarded, AdFormat::AdFormat_RewardedVideo, "Rewarded ad", "Loading rewarded ad",
                ApplovinSetting::AndroidRewardedVideoAdUnit()};
  bannerAdUnitId = ApplovinSetting::AndroidBannerAdUnit();

  Network().SetPrivacy({.hasUserConsent = true, .isAgeRestricted = false, .doNotSell = true});
  Network().SetUserId(GenerateUserID());
  Network().Initialize(ApplovinSetting::MaxSDKKey(), WhileAlive(this, &ApplovinManager::OnSdkInitialized));

  OnShowRewardedVideoEventHandler().Add(this, &ApplovinManager::ServeRewardedAd);
  OnShowInterstitialEventHandler().Add(this, &ApplovinManager::ServeInterstitial);
  OnShowBannerEventHandler().Add(this, [this] { ServeBanner(true); });
  OnHideBannerEventHandler().Add(this, [this] { ServeBanner(false); });
  CheckIsHaveAD().Add(this, &ApplovinManager::ServeIsHaveAD);
}

void ApplovinManager::OnSdkInitialized() {
  Log::Info("MAX SDK Initialized");
  Network().On(AdKind::Interstitial).hidden.Add(this, &ApplovinManager::OnInterstitialHidden);
  SetUp(m_interstitial);

  AdNetwork::Callbacks& video = Network().On(AdKind::Rewarded);
  video.displayed.Add(
      this, [](const AdInfo& ad) { ReportStep("Rewarded ad displayed", AdFuncName::AdFuncName_AdShowSuccess, ad); });
  video.clicked.Add(this,
                    [](const AdInfo& ad) { ReportStep("Rewarded ad clicked", AdFuncName::AdFuncName_AdClicked, ad); });
  video.rewardReceived.Add(this, &ApplovinManager::OnRewardReceived);
  video.hidden.Add(this, &ApplovinManager::OnRewardedHidden);
  SetUp(m_rewarded);
}

void ApplovinManager::SetUp(Format& format) {
  Analytics().AdAppLoad(format.reportName);
  AdNetwork::Callbacks& on = Network().On(format.kind);
  on.loaded.Add(this, [this, &format](const AdInfo& ad) { OnLoaded(format, ad); });
  on.loadFailed.Add(this, [this, &format](const AdErrorInfo& error) { OnLoadFailed(format, error); });
  on.displayFailed.Add(this, [this, &format](const AdErrorInfo& error) { OnDisplayFailed(format, error); });
  on.revenuePaid.Add(this, [&format](const AdInfo& ad) { TrackAdRevenue(format.logName, ad); });
  Load(format);
}

void ApplovinManager::Load(const Format& format) {
  Log::Info("{}", format.loadingLine);
  Analytics().AdPull(format.reportName);
  Network().Load(format.kind, format.adUnitId);
}

void ApplovinManager::OnLoaded(Format& format, const AdInfo& ad) {
  ReportStep(fmt::format("{} loaded", format.logName), AdFuncName::AdFuncName_AdFillSuccess, ad);
  format.retryAttempt = 0;
}

void ApplovinManager::OnLoadFailed(Format& format, const AdErrorInfo& error) {
  const int delay = 1 << std::min(++format.retryAttempt, kMaxRetryDoublings);
  Log::Info("Load failed: {}\nRetrying in {}s...", error.codeName, delay);
  Log::Info("{} failed to load with error code: {}", format.logName, error.codeName);
  Analytics().AdErrorFunc(AdFuncName::AdFuncName_AdFillFailed, error, "");
  StartTimer(this, static_cast<float>(delay), [this, &format] { Load(format); });
}

void ApplovinManager::OnDisplayFailed(const Format& format, const AdErrorInfo& error) {
  Log::Info("{} failed to display with error code: {}", format.logName, error.codeName);
  Analytics().AdErrorFunc(AdFuncName::AdFuncName_AdShowFailed, error, "");
  Load(format);
}

bool ApplovinManager::IsReady(const Format& format) const { return Network().IsReady(format.kind, format.adUnitId); }

void ApplovinManager::ServeInterstitial(const Action& onStart, const Action& onFinish, const Action& onFailed) {
  const bool isReady = IsReady(m_interstitial);
  if (isReady) Log::Info("is CanShow Interstital - {}", IsCanShowInterstital() ? "True" : "False");
  if (!isReady || !IsCanShowInterstital()) {
    RunIfGiven(onFailed);
    return;
  }
  RunIfGiven(onStart);
  OnFinishAdEventHandler.push_back(onFinish);
  Network().Show(AdKind::Interstitial, m_interstitial.adUnitId);
  Log::Info("Showing Interstitial Ad not ready");
  Analytics().AdShowStart(m_interstitial.reportName);
}

void ApplovinManager::ServeRewardedAd(const Action& onStart, const Action& onFinish, const Action& onFailed,
                                      const Action& onSuccess) {
  Analytics().AdShowStart(m_rewarded.reportName);
  if (!IsReady(m_rewarded)) {
    RunIfGiven(onFailed);
    Log::Info("Rewarded Ad not ready");
    return;
  }
  RunIfGiven(onStart);
  OnFinishAdEventHandler.push_back(onFinish);
  OnFinishRewardedVideoWithSuccessEventHandler = onSuccess;
  Log::Info("Showing rewarded ad");
  Network().Show(AdKind::Rewarded, m_rewarded.adUnitId);
}

void ApplovinManager::ServeIsHaveAD(const Action& action) const {
  if (IsReady(m_rewarded)) RunIfGiven(action);
}

void ApplovinManager::OnInterstitialHidden(const AdInfo& ad) {
  ReportStep("Interstitial dismissed", AdFuncName::AdFuncName_AdClosed, ad);
  RunPendingFinishes();
  SetInterstitialTimer(RemoteConfigValues::COOLDOWN_BETWEEN_INTS());
  LoadInterstitial();
}

void ApplovinManager::OnRewardReceived(const AdInfo& ad) {
  ReportStep("Rewarded ad received reward", AdFuncName::AdFuncName_AdRewardSuccess, ad);
  RunIfGiven(std::exchange(OnFinishRewardedVideoWithSuccessEventHandler, {}));
  Raise(EEventType::Logic_ADRewards_Claim);
}

void ApplovinManager::OnRewardedHidden(const AdInfo& ad) {
  ReportStep("Rewarded ad dismissed", AdFuncName::AdFuncName_AdClosed, ad);
  LoadRewardedAd();
  RunPendingFinishes();
  SetInterstitialTimer(RemoteConfigValues::COOLDOWN_AFTER_RVS() + RemoteConfigValues::COOLDOWN_BETWEEN_INTS());
}

void ApplovinManager::RunPendingFinishes() {
  // Taken out first, since one of them may ask for the next ad.
  for (const Action& finish : std::exchange(OnFinishAdEventHandler, {})) RunIfGiven(finish);
}

void ApplovinManager::InitializeBannerAds() {
  Analytics().AdAppLoad(AdFormat::AdFormat_Banner);
  AdNetwork::Callbacks& on = Network().On(AdKind::Banner);
  on.loaded.Add(this, [] { Log::Info("Banner ad loaded"); });
  on.loadFailed.Add(this, [](const AdErrorInfo& error) {
    Log::Info("Banner ad failed to load with error code: {}", error.codeName);
  });
  on.clicked.Add(this, [] { Log::Info("Banner ad clicked"); });
  on.revenuePaid.Add(this, [](const AdInfo& ad) { TrackAdRevenue("Banner ad", ad); });
  if (!bannerAdUnitId.empty()) Network().CreateBanner(bannerAdUnitId, Color::Black());
}

void ApplovinManager::ServeBanner(bool shown) {
  if (shown == IsBannerActive()) return;
  Network().SetBannerShown(bannerAdUnitId, shown);
  SetIsBannerActive(shown);
  if (shown) Analytics().AdShowStart(AdFormat::AdFormat_Banner);
}
