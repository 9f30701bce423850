/*
 * Implements six analytics services locally. Their event methods all come down to a `Record` call,
 * which files the provider, the event and its parameters in the `ReportLog`, while most of the
 * start-up methods do nothing. The two requests that take a callback answer through
 * `AnswerNextFrame`. `InstallLocalAnalytics` registers one instance of each class with `App` under
 * its service interface.
 */
#include "services/local/local_analytics.h"

#include "engine/app/app.h"
#include "engine/core/number_text.h"
#include "services/analytics/analytics_services.h"
#include "services/local/next_frame_answers.h"
#include "services/local/report_log.h"

namespace {

using Word = std::string_view;

constexpr auto kDeviceId = "local-device";

// Provider and event become strings of their own, so the entry does not depend on how long the
// caller's text lives.
void Record(Word provider, Word event, EventParameters params = {}) {
  ReportLog::Add({std::string(provider), std::string(event), std::move(params)});
}

class LocalUsage final : public UsageService {
 public:
  void Start(Word /*appId*/, Word /*channel*/, Word /*custom*/) override {}
  std::string DeviceId() const override { return kDeviceId; }
  // The numeric value is not recorded; it reaches the log only if the caller also put it among the
  // parameters.
  void OnEvent(Word name, double /*value*/, const EventParameters& parameters) override {
    Record("TDSDK", name, parameters);
  }
};

class LocalAttribution final : public AttributionService {
 public:
  bool StartsByItself() const override { return false; }
  void Start(const Config& /*config*/) override {}
  void RequestAdId(std::function<void(const std::string&)> then) override {
    AnswerNextFrame([then] { then(kDeviceId); });
  }
  void TrackEvent(Word token, const EventParameters& parameters) override { Record(kProvider, token, parameters); }
  // The token takes the event's place, as in `TrackEvent`, so only the two parameters mark the
  // entry as revenue.
  void TrackRevenue(Word token, double revenue, Word currency) override {
    Record(kProvider, token, {{"revenue", ToText(revenue)}, {"currency", currency}});
  }
  void TrackAdRevenue(const AdRevenue& record) override {
    Record(kProvider, "ad_revenue",
           {{"source", record.source},
            {"revenue", ToText(record.revenue)},
            {"currency", record.currency},
            {"network", record.network},
            {"unit", record.adUnit},
            {"placement", record.placement}});
  }

 private:
  static constexpr auto kProvider = "AdjustSDK";
};

class LocalAudience final : public AudienceService {
 public:
  bool IsInitialized() const override { return m_initialized; }
  void Initialize(Word /*appId*/, Action then) override {
    AnswerNextFrame([this, then] {
      // Set before `then` runs, so that a callback which asks `IsInitialized` gets true. Until
      // that frame it stays false, although `Initialize` has already returned.
      m_initialized = true;
      then();
    });
  }
  void ActivateApp() override {}
  void EnableAutomaticEvents() override {}
  void LogPurchase(float amount, Word currency) override {
    Record("FacebookSDK", "purchase", {{"amount", ToText(amount)}, {"currency", currency}});
  }

 private:
  bool m_initialized = false;
};

class LocalDesign final : public DesignService {
 public:
  void Initialize() override {}
  void SetCustomUserId(Word id) override { m_customUserId = id; }
  // The fixed id serves until a custom one is set, and again if the custom id is set to an empty
  // text.
  std::string UserId() const override { return m_customUserId.empty() ? "local-user" : m_customUserId; }
  void NewDesignEvent(Word name, const EventParameters& fields) override { Record(kProvider, name, fields); }
  void NewProgressionEvent(Word status, Word level, int score) override {
    Record(kProvider, "progression", {{"status", status}, {"level", level}, {"score", ToText(score)}});
  }

 private:
  static constexpr auto kProvider = "GASDK";

  std::string m_customUserId;
};

class LocalSessions final : public SessionService {
 public:
  void Start(const Config& /*config*/) override {}
  void LogEvent(Word name, const EventParameters& parameters) override { Record("FlurryStart", name, parameters); }
};

class LocalImpressions final : public ImpressionService {
 public:
  void LogAdImpression(const EventParameters& parameters) override {
    Record("AdImpressions", "ad_impression", parameters);
  }
};

}  // namespace

void InstallLocalAnalytics() {
  App::Install<UsageService>(std::make_shared<LocalUsage>());
  App::Install<AttributionService>(std::make_shared<LocalAttribution>());
  App::Install<AudienceService>(std::make_shared<LocalAudience>());
  App::Install<DesignService>(std::make_shared<LocalDesign>());
  App::Install<SessionService>(std::make_shared<LocalSessions>());
  App::Install<ImpressionService>(std::make_shared<LocalImpressions>());
}
