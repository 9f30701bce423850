#pragma once

#include "services/remote/remote_config_service.h"

/// Fetches "key = number" lines from a file in the data folder. A missing or malformed file is a failed fetch.
class LocalRemoteConfig final : public RemoteConfigService {
 public:
  static constexpr auto kFileName = "remote_values.ini";

  void CheckDependencies(std::function<void(const Dependencies&)> then) override;
  void Fetch(std::function<void(Outcome)> then) override;
  FetchInfo LastFetch() const override { return m_lastFetch; }
  void SetDefaults(Values defaults, Action then) override;
  void Activate(Action then) override;
  int64_t GetInteger(const std::string& key) const override;

 private:
  FetchInfo m_lastFetch;
  Values m_defaults;
  Values m_fetched;
  Values m_active;
};
