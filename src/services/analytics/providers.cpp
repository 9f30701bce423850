/*
 * Passes the game's reports on to the outside services, which each method fetches through App::Get
 * when it is called, so a provider keeps no service pointer. Init starts its service, in most
 * providers with an id read from the settings and kept in m_sdkID. Later calls reshape the
 * arguments to what that service takes: a token, a number or a folded name.
 */
#include "services/analytics/providers.h"

#include "engine/app/app.h"
#include "engine/app/settings.h"
#include "framework/att/att_helper.h"
#include "framework/timer/timer.h"
#include "services/analytics/analytics_services.h"

namespace {

constexpr auto kAudienceTag = "[TavloLog FacebookAnalytics]";
/// Seconds from the audience service's start to the tracking set-up.
constexpr float kTrackingDelay = 1.5F;

}  // namespace

void TDSDK::Init() {
  m_sdkID = Settings::Get("usage.app_id");
  App::Get<UsageService>().Start(m_sdkID, "Android", "");
  Log::Info("[DovelSDK] [TalkingData] init finished");
}

// The account stays in this object and is not sent to the service. With an empty accountID the
// device id takes its place.
void TDSDK::SetAccount(Word accountID, Word /*accountName*/, Word /*serverName*/, Word /*loginPlatform*/) {
  m_accountID = accountID.empty() ? GetAdId() : std::string(accountID);
}

void TDSDK::CustomEvent(Word eventID, const EventParameters& args) {
  App::Get<UsageService>().OnEvent(eventID, 0, args);
}

std::string TDSDK::GetAdId() { return App::Get<UsageService>().DeviceId(); }

void AdjustSDK::Init() {
  m_sdkID = Settings::Get("attribution.app_token");
  auto& service = App::Get<AttributionService>();
  // A service that the platform starts is left as it is, so the configuration below does not reach
  // it.
  if (!service.StartsByItself()) {
    service.Start({.appToken = m_sdkID,
                   .production = true,
                   .allowLogSuppression = true,
                   .verboseLog = true,
                   .sendInBackground = true,
                   .bufferEvents = true,
                   .urlStrategy = "india"});
  }
  Log::Info("[DovelSDK Adjust] init finished");
}

void AdjustSDK::CustomEvent(Word eventID, const EventParameters& args) {
  App::Get<AttributionService>().TrackEvent(SwitchEventName(eventID), args);
}

void AdjustSDK::SetRevenue(Word eventID, Word revenue, Word currency) {
  App::Get<AttributionService>().TrackRevenue(SwitchEventName(eventID), ParseRevenue(revenue), currency);
}

std::string AdjustSDK::GetAdId() {
  // Shared with the callback, which may outlive this call.
  const auto adId = std::make_shared<std::string>();
  // An answer given during the call fills the string before it is returned. A later answer only
  // reaches the log; the captured pointer keeps its target alive until then.
  App::Get<AttributionService>().RequestAdId([adId](const std::string& id) {
    *adId = id;
    Log::Info("[DovelSDK Adjust] AdId = {}", id);
  });
  return *adId;
}

// An event "game_start" is looked up as "attribution.event.game_start", so each event name is also
// part of a settings key.
std::string AdjustSDK::SwitchEventName(Word eventName) {
  if (const std::string* token = Settings::Find(fmt::format("attribution.event.{}", eventName))) return *token;
  Log::Info("[DovelSDK] [Adjust] {} is no code", eventName);
  return {};
}

void FacebookSDK::Init() {
  m_sdkID = Settings::Get("audience.app_id");
  auto& service = App::Get<AudienceService>();
  if (service.IsInitialized()) {
    Log::Info("{} The SDK is already initialised", kAudienceTag);
    service.ActivateApp();
  } else {
    Log::Info("{} The SDK is not initialised yet", kAudienceTag);
    // InitCallback is static, so the service can call it without this provider still existing.
    service.Initialize(m_sdkID, &InitCallback);
  }
  Log::Info("[DovelSDK Facebook] init finished");
}

// Runs after success and failure alike, so it asks the service again before activating the app.
// The automatic events and the delayed tracking start follow in both cases.
void FacebookSDK::InitCallback() {
  auto& service = App::Get<AudienceService>();
  if (service.IsInitialized()) {
    service.ActivateApp();
  } else {
    Log::Info("{} Failed to Initialize the Facebook SDK", kAudienceTag);
  }
  service.EnableAutomaticEvents();
  TL::Timer::Start(kTrackingDelay, &ATT::ATTHelper::Start, {}, true);
}

void FacebookSDK::SetRevenue(Word /*eventID*/, Word revenue, Word currency) {
  App::Get<AudienceService>().LogPurchase(static_cast<float>(ParseRevenue(revenue)), currency);
}

void GASDK::Init() {
  App::Get<DesignService>().Initialize();
  Log::Info("[DovelSDK] [GameAnalytics] init finished");
}

void GASDK::SetAccount(Word accountID, Word /*accountName*/, Word /*serverName*/, Word /*loginPlatform*/) {
  App::Get<DesignService>().SetCustomUserId(accountID);
}

void GASDK::CustomEvent(Word eventID, const EventParameters& args) {
  App::Get<DesignService>().NewDesignEvent(eventID, args);
}

std::string GASDK::GetAdId() { return App::Get<DesignService>().UserId(); }

void GASDK::LevelEvent(LevelStatus status, int idx, int score) {
  constexpr std::array kStatusNames{"Undefined", "Start", "Complete", "Fail"};
  // The cast turns a negative status into a huge number, so one comparison catches both ends. The
  // names must keep the order of LevelStatus, whose value is the index: Complete is 2 and gives
  // "Complete".
  if (static_cast<size_t>(status) >= kStatusNames.size()) {
    Log::Warning("[DovelSDK] [GA] Level event status is wrong {}", static_cast<int>(status));
    return;
  }
  App::Get<DesignService>().NewProgressionEvent(kStatusNames[static_cast<size_t>(status)], fmt::format("LEVEL_{}", idx),
                                                score);
}

// "video_show" with "free_coin_video" becomes the event "video_show_free_coin_video", sent with no
// parameters.
void GASDK::Fold(Word eventName, Word argument) { CustomEvent(fmt::format("{}_{}", eventName, argument), {}); }

void FlurryStart::Init() {
  m_sdkID = Settings::Get("session.api_key");
  auto& service = App::Get<SessionService>();
  service.Start({.apiKey = m_sdkID,
                 .reportCrashes = true,
                 .log = true,
                 .verboseLog = true,
                 .reportLocation = true,
                 .messaging = true});
  service.LogEvent("sample", {});
  service.LogEvent("sample_with_parameters", {{"subanm", AnalyticsConsts::GameName}});
  Log::Info("[DovelSDK Flurry] init finished");
}
