#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "services/analytics/custom_event_args.h"

// The outside analytics services, each cut down to what the game asks of it.

/// Counts events per device. `TDSDK` talks to it.
class UsageService {
 public:
  virtual ~UsageService() = default;

  virtual void Start(std::string_view appId, std::string_view channel, std::string_view custom) = 0;
  virtual std::string DeviceId() const = 0;
  virtual void OnEvent(std::string_view name, double value, const EventParameters& parameters) = 0;
};

/// Ties events and revenue to the campaign that brought the player. It knows events by token. `AdjustSDK` talks to it.
class AttributionService {
 public:
  struct Config {
    std::string appToken;
    bool production = false;
    bool allowLogSuppression = false;
    bool verboseLog = false;
    bool sendInBackground = false;
    bool bufferEvents = false;
    std::string urlStrategy;
  };

  struct AdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string adUnit;
    std::string placement;
  };

  virtual ~AttributionService() = default;

  /// Whether the platform starts the service without being asked.
  virtual bool StartsByItself() const = 0;
  virtual void Start(const Config& config) = 0;
  /// May answer at once or later.
  virtual void RequestAdId(std::function<void(const std::string&)> then) = 0;
  virtual void TrackEvent(std::string_view token, const EventParameters& callbackParameters) = 0;
  virtual void TrackRevenue(std::string_view token, double revenue, std::string_view currency) = 0;
  virtual void TrackAdRevenue(const AdRevenue& record) = 0;
};

/// Hears of app starts and purchases only. `FacebookSDK` talks to it.
class AudienceService {
 public:
  virtual ~AudienceService() = default;

  virtual bool IsInitialized() const = 0;
  /// Calls `then` whether or not it succeeds.
  virtual void Initialize(std::string_view appId, std::function<void()> then) = 0;
  virtual void ActivateApp() = 0;
  virtual void EnableAutomaticEvents() = 0;
  virtual void LogPurchase(float amount, std::string_view currency) = 0;
};

/// Takes design and progression events. It holds its own keys. `GASDK` talks to it.
class DesignService {
 public:
  virtual ~DesignService() = default;

  virtual void Initialize() = 0;
  virtual void SetCustomUserId(std::string_view id) = 0;
  virtual std::string UserId() const = 0;
  /// `fields` are sent as they are, not merged with any of the service's own.
  virtual void NewDesignEvent(std::string_view name, const EventParameters& fields) = 0;
  /// The game has one level of progression only.
  virtual void NewProgressionEvent(std::string_view status, std::string_view level, int score) = 0;
};

/// Records sessions and crashes. `FlurryStart` talks to it.
class SessionService {
 public:
  struct Config {
    std::string apiKey;
    bool reportCrashes = false;
    bool log = false;
    bool verboseLog = false;
    bool reportLocation = false;
    bool messaging = false;
  };

  virtual ~SessionService() = default;

  virtual void Start(const Config& config) = 0;
  virtual void LogEvent(std::string_view name, const EventParameters& parameters) = 0;
};

/// Hears what each ad earned, straight from the ad adapter.
class ImpressionService {
 public:
  virtual ~ImpressionService() = default;

  virtual void LogAdImpression(const EventParameters& parameters) = 0;
};
