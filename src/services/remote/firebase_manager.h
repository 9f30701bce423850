#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "services/remote/remote_config_service.h"

/// Fetches the remote values once a launch. Any failure leaves the defaults in place.
class FirebaseManager final : public Component {
 public:
  /// The handlers that run, once and in this order, when fetched values have been activated.
  static std::vector<Action>& FetchCompleted();

  void Start() override;
  void FetchFirebase();

 private:
  void OnDependenciesChecked(const RemoteConfigService::Dependencies& dependencies);
  void OnFetched(RemoteConfigService::Outcome outcome);
  void Activate();
  void OnActivated();
};

/// Copies the activated values into `RemoteConfigValues`.
struct FirebaseRemote {
  static void Init() { FirebaseManager::FetchCompleted().emplace_back(&FetchData); }
  static void FetchData();
};
