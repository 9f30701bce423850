#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "engine/core/signal.h"

/// The service that remote values come from. It answers on a later frame, on the main thread.
class RemoteConfigService {
 public:
  using Values = OrderedMap<std::string, double>;

  struct Dependencies {
    bool available = false;
    std::string statusName;
  };

  enum class Outcome { Completed, Canceled, Faulted };
  enum class FetchStatus { None, Success, Pending, Throttled, Error };

  struct FetchInfo {
    FetchStatus status = FetchStatus::None;
    DateTime fetchTime;
    DateTime throttledUntil;
  };

  virtual ~RemoteConfigService() = default;

  virtual void CheckDependencies(std::function<void(const Dependencies&)> then) = 0;
  /// Asks the source itself, never a cache.
  virtual void Fetch(std::function<void(Outcome)> then) = 0;
  virtual FetchInfo LastFetch() const = 0;
  /// What a key reads as when the fetch did not bring it.
  virtual void SetDefaults(Values defaults, Action then) = 0;
  /// Makes the fetched values the ones that `GetInteger` reads.
  virtual void Activate(Action then) = 0;
  virtual int64_t GetInteger(const std::string& key) const = 0;
};
