/*
 * Writes durations as text and works out Unix time stamps. Float seconds pass through one rounding
 * step before they are split into units, and each formatter then picks the units it shows.
 */
#include "framework/text/time_helper.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/random.h"

namespace TL::TimeHelper {
namespace {

// Rounding first keeps float error from costing a second: 59.9996 becomes 60 and shows as "1m 0s",
// while 59.9 still shows "59s".
TimeSpan ToNearestMillisecond(double seconds) { return TimeSpan::FromSeconds(std::round(seconds * 1000) / 1000); }

// Counts days in as hours, so a span of one day and one hour gives 25.
int64_t WholeHours(TimeSpan span) { return span.ticks / TimeSpan::kTicksPerHour; }

// The formats are checked only at run time: `withHours` must take three values and `withMinutes`
// two.
std::string FromLargestUnit(float time, const char* withHours, const char* withMinutes) {
  const TimeSpan span = ToNearestMillisecond(time);
  const int64_t hours = WholeHours(span);
  if (hours != 0) return fmt::format(fmt::runtime(withHours), hours, span.Minutes(), span.Seconds());
  if (span.Minutes() != 0) return fmt::format(fmt::runtime(withMinutes), span.Minutes(), span.Seconds());
  return fmt::format("{}s", span.Seconds());
}

}  // namespace

std::string ConvertTimeStr(int time) {
  const TimeSpan span = TimeSpan::FromSeconds(time);
  return fmt::format("{:02}:{:02}:{:02}", WholeHours(span), span.Minutes(), span.Seconds());
}

std::string ConvertTimeMinutesStr(float time) {
  const TimeSpan span = ToNearestMillisecond(time);
  return fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
}

std::string ConvertTimeStrMS(float time) {
  const TimeSpan span = ToNearestMillisecond(time);
  return fmt::format("{}M {:02}S", span.Minutes(), span.Seconds());
}

std::string ConvertTimeStrhms(float time) { return FromLargestUnit(time, "{}h {}m {}s", "{}m {}s"); }
std::string ConvertTimeStrhms1(float time) { return FromLargestUnit(time, "{}:{}:{}", "{}:{}"); }

std::string ConvertTime(TimeSpan time) {
  if (time.Days() != 0) return fmt::format("{}d {}h", time.Days(), time.Hours());
  if (time.Hours() != 0) return fmt::format("{}h {}m", time.Hours(), time.Minutes());
  return fmt::format("{}m {}s", time.Minutes(), time.Seconds());
}

int64_t GetTimeStamp() { return std::llrint((DateTime::UtcNow() - DateTime::UnixEpoch()).TotalSeconds()); }

int64_t GetZeroTimeStamp(int64_t now) {
  constexpr int64_t kZoneOffset = 28'800;
  constexpr int64_t kDay = 86'400;
  // Shifts to local time, cuts to whole days and shifts back: 60000 becomes 88800, then 86400,
  // then 57600.
  return (now + kZoneOffset) / kDay * kDay - kZoneOffset;
}

int GetRandomSeed() { return Random::NewSeed(); }

}  // namespace TL::TimeHelper
