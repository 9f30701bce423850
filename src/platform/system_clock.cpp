#include "platform/system_clock.h"

#include <chrono>
#include <ctime>

DateTime SystemClock::UtcNow() const {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::UnixEpoch() + TimeSpan{std::chrono::duration_cast<Ticks>(sinceEpoch).count()};
}

TimeSpan SystemClock::ZoneOffset(DateTime utc) const {
  const std::time_t seconds = (utc - DateTime::UnixEpoch()).ticks / TimeSpan::kTicksPerSecond;
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return {};
  // Whole minutes, as dates are written; only the zones of past centuries had seconds.
  return {local.tm_gmtoff / 60 * TimeSpan::kTicksPerMinute};
}
