#pragma once

#include <cstdint>
#include <string>

#include "engine/core/color.h"
#include "engine/core/signal.h"

/// What the ad network tells about one ad.
struct AdInfo {
  std::string adUnitId;
  std::string format;
  std::string networkName;
  std::string networkPlacement;
  std::string placement;
  /// US dollars.
  double revenue = 0;
  std::string revenuePrecision;
  int64_t latencyMillis = 0;
};

/// Why an ad did not load or display.
struct AdErrorInfo {
  std::string codeName;
  std::string message;
};

// Their printable forms.
std::string ToText(const AdInfo& ad);
std::string ToText(const AdErrorInfo& error);

enum class AdKind { Interstitial, Rewarded, Banner };

/// The ad mediation service. It calls back on the main thread.
class AdNetwork {
 public:
  struct Privacy {
    bool hasUserConsent = false;
    bool isAgeRestricted = false;
    bool doNotSell = false;
  };

  /// What happens to the ads of one kind. Every ad that was displayed is hidden once.
  struct Callbacks {
    Signal<const AdInfo&> loaded;
    Signal<const AdErrorInfo&> loadFailed;
    Signal<const AdInfo&> displayed;
    Signal<const AdErrorInfo&> displayFailed;
    Signal<const AdInfo&> clicked;
    Signal<const AdInfo&> revenuePaid;
    Signal<const AdInfo&> rewardReceived;
    Signal<const AdInfo&> hidden;
  };

  virtual ~AdNetwork() = default;

  virtual void SetPrivacy(const Privacy& privacy) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void Initialize(const std::string& sdkKey, Action onInitialized) = 0;
  virtual std::string CountryCode() const = 0;

  virtual Callbacks& On(AdKind kind) = 0;
  virtual void Load(AdKind kind, const std::string& adUnitId) = 0;
  /// True from the end of the loaded callback until the ad is shown.
  virtual bool IsReady(AdKind kind, const std::string& adUnitId) const = 0;
  virtual void Show(AdKind kind, const std::string& adUnitId) = 0;

  /// At the bottom centre of the screen.
  virtual void CreateBanner(const std::string& adUnitId, Color background) = 0;
  virtual void SetBannerShown(const std::string& adUnitId, bool shown) = 0;
};
