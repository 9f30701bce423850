#pragma once

#include "engine/app/settings.h"

/// The ad network's key and ad unit ids, from the game's settings. The key is never logged.
struct ApplovinSetting {
  static const std::string& MaxSDKKey() { return Settings::Get("ads.sdk_key"); }
  static const std::string& AndroidInterstitialAdUnit() { return Settings::Get("ads.interstitial_unit"); }
  static const std::string& AndroidRewardedVideoAdUnit() { return Settings::Get("ads.rewarded_unit"); }
  static const std::string& AndroidBannerAdUnit() { return Settings::Get("ads.banner_unit"); }
};
