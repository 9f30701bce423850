#pragma once

#include <cstdint>

#include "engine/app/app.h"

/// The tuning that a fetch may change. Read a value at the moment it is needed; until a fetch, the defaults hold.
class RemoteConfigValues {
 public:
  /// Seconds from launch in which no interstitial shows.
  static double& INT_GRACE_TIME() { return Get().m_graceTime; }
  /// Matches that a new player plays before the first interstitial.
  static int64_t& INT_GRACE_LEVEL() { return Get().m_graceLevel; }
  /// Seconds between two interstitials.
  static double& COOLDOWN_BETWEEN_INTS() { return Get().m_cooldownBetweenInterstitials; }
  /// Seconds that a rewarded video or a purchase adds to that.
  static double& COOLDOWN_AFTER_RVS() { return Get().m_cooldownAfterVideos; }
  /// 1 blocks the game while the device is offline; 0 lets it run.
  static double& NETWORK_TYPE() { return Get().m_networkType; }

 private:
  static RemoteConfigValues& Get() { return App::Get<RemoteConfigValues>(); }

  double m_graceTime = 120;
  int64_t m_graceLevel = 10;
  double m_cooldownBetweenInterstitials = 120;
  double m_cooldownAfterVideos = 90;
  double m_networkType = 0;
};
