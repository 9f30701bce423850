/*
 * Connects the services to the app in two steps. `InstallServices` puts local implementations
 * behind the interfaces, and `RuntimeInit` instantiates the template whose object carries the
 * components that use them. Lifecycle reports from the save driver reach those components through
 * `ServiceReports`, which looks an instance up at each call instead of holding one.
 */
#include "services/sdk_init.h"

#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "framework/save/lifecycle_reports.h"
#include "services/ads/applovin_manager.h"
#include "services/analytics/analytics_sdk_manager.h"
#include "services/devices/check_internet.h"
#include "services/devices/notifications.h"
#include "services/local/local_ad_network.h"
#include "services/local/local_analytics.h"
#include "services/local/local_checkout.h"
#include "services/local/local_devices.h"
#include "services/local/local_remote_config.h"
#include "services/remote/firebase_manager.h"

namespace {

class ServiceReports final : public LifecycleReports {
 public:
  void AppOpen() override {
    // Without a manager the report is dropped, so the save driver may call this before the
    // services object exists.
    if (const auto analytics = AnalyticsSDKManager::Instance()) analytics->AppOpen();
  }
  void AppExit() override {
    if (const auto analytics = AnalyticsSDKManager::Instance()) analytics->AppExit();
  }
  void ClearNotifications() override {
    if (const auto notifications = Notifications::Instance()) notifications->Clear();
  }
};

}  // namespace

void InstallServices() {
  InstallStandIn<AdNetwork, LocalAdNetwork>();
  InstallStandIn<Checkout, LocalCheckout>();
  InstallStandIn<RemoteConfigService, LocalRemoteConfig>();
  InstallStandIn<NetworkProbe, LocalNetworkProbe>();
  InstallStandIn<Haptics, LocalHaptics>();
  InstallLocalAnalytics();
  App::Install<LifecycleReports>(std::make_shared<ServiceReports>());
}

CheckInternet& AddServiceComponents(SceneObject& object) {
  object.Add<AnalyticsSDKManager>();
  object.Add<ApplovinManager>();
  object.Add<FirebaseManager>();
  object.Add<LocalNotificationCenter>();
  object.Add<Notifications>();
  return object.Add<CheckInternet>();
}

void SDKInit::RuntimeInit() {
  if (Scenes::FindObject(kTemplateName)) return;
  const Template* services = Templates::Find(kTemplateName);
  if (!services) return;
  services->Instantiate(Scenes::KeptRoot()).SetName(fmt::format("[{}]", kTemplateName));

  // The manager comes with the object instantiated above, so these calls have to follow it. The
  // account is set before the launch is reported.
  AnalyticsSDKManager::Instance()->SetAccount("", "", "", "None");
  AnalyticsSDKManager::Instance()->AppOpen();
}
