/*
 * Polls the network probe every `checkTime` seconds and acts only when the answer differs from the
 * previous one. A change goes to analytics and may then stop or restart game time, together with
 * the tip.
 */
#include "services/devices/check_internet.h"

#include "engine/app/time.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/animator.h"
#include "services/analytics/analytics_sdk_manager.h"
#include "services/devices/device_services.h"
#include "services/remote/remote_config_values.h"

void CheckInternet::Start() {
  // Blocking sets the time scale to 0, so the spinner needs real time to keep turning.
  if (spinner) spinner->UseRealTime();
  m_nextCheck = Time::RealTime() + checkTime;
  if (networkTips) networkTips->SetActive(false);
}

void CheckInternet::Update() {
  // Frames add up to the check's time with a rounding error.
  constexpr double kRoundingSlack = 1e-6;
  if (Time::RealTime() < m_nextCheck - kRoundingSlack) return;
  m_nextCheck = Time::RealTime() + checkTime;
  CheckNetwork();
}

void CheckInternet::CheckNetwork() {
  const bool isOffline = App::Get<NetworkProbe>().Current() == Reachability::NotReachable;
  if (std::exchange(isNetFail, isOffline) == isOffline) return;

  if (isOffline) {
    AnalyticsSDKManager::Instance()->NetFailShow();
    const double mode = RemoteConfigValues::NETWORK_TYPE();
    // Mode 1 blocks and mode 0 lifts a block; any other value leaves the time scale and the tip as
    // they are.
    if (mode == 0 || mode == 1) SetBlocking(mode == 1);
  } else {
    AnalyticsSDKManager::Instance()->NetFailClose();
    SetBlocking(false);
  }
}

void CheckInternet::SetBlocking(bool blocking) {
  Time::SetScale(blocking ? 0 : 1);
  if (networkTips) networkTips->SetActive(blocking);
}
