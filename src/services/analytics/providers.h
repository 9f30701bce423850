#pragma once

#include "services/analytics/analytics_sdk_base.h"

/// Sends every event, by name and with all its parameters, to the `UsageService`.
class TDSDK final : public AnalyticsSDKBase {
 public:
  void Init() override;
  void SetAccount(Word accountID, Word accountName, Word serverName, Word loginPlatform) override;
  void CustomEvent(Word eventID, const EventParameters& args) override;
  std::string GetAdId() override;

  /// The account that was set, or else the device's id.
  /// Unreached: the game never runs this.
  const std::string& AccountID() const { return m_accountID; }

 private:
  std::string m_accountID;
};

/// Sends every event under its token, and the revenue of purchases, to the `AttributionService`.
class AdjustSDK final : public AnalyticsSDKBase {
 public:
  void Init() override;
  void CustomEvent(Word eventID, const EventParameters& args) override;
  void SetRevenue(Word eventID, Word revenue, Word currency) override;
  /// Empty unless the service answers at once.
  std::string GetAdId() override;

  /// The token that the settings give the event; empty when they give none.
  static std::string SwitchEventName(Word eventName);
};

/// Sends purchases to the `AudienceService`. Its events go no further than the log.
class FacebookSDK final : public AnalyticsSDKBase {
 public:
  void Init() override;
  void SetRevenue(Word eventID, Word revenue, Word currency) override;

  static void InitCallback();
};

/// Sends events to the `DesignService`. For the busiest ones it folds one argument into the name and drops the rest.
class GASDK final : public AnalyticsSDKBase {
 public:
  void Init() override;
  void SetAccount(Word accountID, Word accountName, Word serverName, Word loginPlatform) override;
  void CustomEvent(Word eventID, const EventParameters& args) override;
  std::string GetAdId() override;
  void LevelEvent(LevelStatus status, int idx, int score) override;

  void OnVideoShow(Word placement) override { Fold(AnalyticsConsts::VideoShow, placement); }
  void OnVideoClick(Word placement) override { Fold(AnalyticsConsts::VideoClick, placement); }
  void OnVideoClose(Word placement, Word) override { Fold(AnalyticsConsts::VideoClose, placement); }
  void OnVideoResult(Word placement, Word) override { Fold(AnalyticsConsts::VideoResult, placement); }
  void OnShopClicked(Word shopType, Word, Word, Word) override { Fold(AnalyticsConsts::ShopClick, shopType); }
  void OnShopPaid(Word shopType, Word, Word, Word) override { Fold(AnalyticsConsts::ShopPay, shopType); }
  void OnShopSuccess(Word shopType, Word, Word, Word) override { Fold(AnalyticsConsts::ShopSuccess, shopType); }
  void OnShopFailed(Word shopType, Word, Word, Word) override { Fold(AnalyticsConsts::ShopFail, shopType); }
  void OnGameStart(Word gameType) override { Fold(AnalyticsConsts::GameStart, gameType); }
  void OnGameSuccess(Word gameType, Word) override { Fold(AnalyticsConsts::GameSuccess, gameType); }
  void OnGameFailed(Word gameType, Word) override { Fold(AnalyticsConsts::GameFail, gameType); }
  void OnShopShow(Word shopType) override { Fold(AnalyticsConsts::ShopShow, shopType); }
  void OnRelifeShow(Word gameType, Word) override { Fold(AnalyticsConsts::RelifeShow, gameType); }
  void OnRelifeClick(Word, Word gameType, Word) override { Fold(AnalyticsConsts::RelifeClick, gameType); }

 private:
  void Fold(Word eventName, Word argument);
};

/// Starts the `SessionService` and sends it sample events. It is not among the game's providers.
/// Unreached: the game never runs this.
class FlurryStart final : public AnalyticsSDKBase {
 public:
  void Init() override;
};
