/*
 * Runs a remote fetch as a chain of callbacks: dependency check, fetch, defaults, activation, and
 * then the waiting handlers. A step that fails starts no further one, so the tuning keeps the
 * values it has. `ForEachValue` holds the one list of keys, used both to send the current values
 * out as defaults and to write the activated ones back.
 */
#include "services/remote/firebase_manager.h"

#include "engine/core/number_text.h"
#include "services/remote/remote_config_values.h"

namespace {

constexpr auto kTag = "[DovelSDK] [Firebase]";

using Outcome = RemoteConfigService::Outcome;
using FetchStatus = RemoteConfigService::FetchStatus;

struct FetchNotice {
  std::vector<Action> handlers;
};

RemoteConfigService& Service() { return App::Get<RemoteConfigService>(); }

/// Calls `visit` with each remote key and the value that it tunes.
void ForEachValue(auto&& visit) {
  // The accessors return references, so a visitor can write through them as well as read. Their
  // types differ, `double` and `int64_t`, which is why a visitor has to be generic.
  visit("int_grace_time", RemoteConfigValues::INT_GRACE_TIME());
  visit("int_grace_level", RemoteConfigValues::INT_GRACE_LEVEL());
  visit("cooldown_between_ints", RemoteConfigValues::COOLDOWN_BETWEEN_INTS());
  visit("cooldown_after_rvs", RemoteConfigValues::COOLDOWN_AFTER_RVS());
  visit("network_type", RemoteConfigValues::NETWORK_TYPE());
}

RemoteConfigService::Values CurrentValues() {
  RemoteConfigService::Values values;
  ForEachValue([&](const char* key, auto value) { values.Set(key, static_cast<double>(value)); });
  return values;
}

}  // namespace

std::vector<Action>& FirebaseManager::FetchCompleted() { return App::Get<FetchNotice>().handlers; }

void FirebaseManager::Start() {
  Service().CheckDependencies(WhileAlive(this, &FirebaseManager::OnDependenciesChecked));
  // The service answers on a later frame, so this handler is in the list before the chain can
  // reach its end.
  FirebaseRemote::Init();
}

void FirebaseManager::OnDependenciesChecked(const RemoteConfigService::Dependencies& dependencies) {
  if (!dependencies.available) {
    Log::Error("{} Could not resolve all Firebase dependencies: {}", kTag, dependencies.statusName);
    return;
  }
  Log::Info("{} initialized ready!", kTag);
  FetchFirebase();
}

void FirebaseManager::FetchFirebase() {
  Log::Info("{} Fetching data...", kTag);
  Service().Fetch(WhileAlive(this, &FirebaseManager::OnFetched));
}

void FirebaseManager::OnFetched(Outcome outcome) {
  switch (outcome) {
    case Outcome::Canceled: Log::Info("{} Fetch canceled.", kTag); break;
    case Outcome::Faulted: Log::Info("{} Fetch encountered an error.", kTag); break;
    case Outcome::Completed: Log::Info("{} Fetch completed successfully!", kTag); break;
  }
  // The outcome above is only logged; the status decides whether the chain goes on.
  const RemoteConfigService::FetchInfo info = Service().LastFetch();
  switch (info.status) {
    case FetchStatus::Success:
      // The values in use become the defaults, so that `FetchData`, which reads every key, gets
      // the current number back for one that the fetch did not bring.
      Service().SetDefaults(CurrentValues(), WhileAlive(this, &FirebaseManager::Activate));
      break;
    case FetchStatus::Pending: Log::Info("{} Latest Fetch call still pending.", kTag); break;
    case FetchStatus::Throttled: Log::Info("{} Fetch throttled until {}", kTag, info.throttledUntil.ToIsoText()); break;
    case FetchStatus::Error: Log::Info("{} Fetch failed for unknown reason", kTag); break;
    case FetchStatus::None: break;
  }
}

void FirebaseManager::Activate() { Service().Activate(WhileAlive(this, &FirebaseManager::OnActivated)); }

void FirebaseManager::OnActivated() {
  Log::Info("{} Remote data loaded and ready (last fetch time {}).", kTag, Service().LastFetch().fetchTime.ToIsoText());
  // The list is emptied before the first handler runs, so none runs twice, and a handler may add
  // another without disturbing this loop.
  for (const Action& handler : std::exchange(FetchCompleted(), {})) RunContained("a fetch's handler", handler);
}

void FirebaseRemote::FetchData() {
  ForEachValue([]<class Value>(const char* key, Value& value) {
    value = static_cast<Value>(Service().GetInteger(key));
    Log::Info("{} {} {}", kTag, key, ToText(value));
  });
}
