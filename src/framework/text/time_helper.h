#pragma once

#include <cstdint>
#include <string>

#include "engine/core/date_time.h"

/// Time stamps, and durations as the screens show them. Seconds are rounded to the millisecond, then cut off.
namespace TL::TimeHelper {

/// "25:01:01"
std::string ConvertTimeStr(int time);
/// "02:05"; whole hours are dropped.
std::string ConvertTimeMinutesStr(float time);
/// "2M 05S"; whole hours are dropped.
/// Unreached: the game never runs this.
std::string ConvertTimeStrMS(float time);
/// "25h 0m 3s", "1m 1s" or "5s"
std::string ConvertTimeStrhms(float time);
/// "25:0:3", "1:1" or "5s"
/// Unreached: the game never runs this.
std::string ConvertTimeStrhms1(float time);
/// The two largest units: "2d 5h", "3h 0m" or "0m 45s".
std::string ConvertTime(TimeSpan time);

/// Unix time, to the nearest second.
int64_t GetTimeStamp();
/// The start of the day around the Unix time `now`, on a clock eight hours ahead of UTC.
/// Unreached: the game never runs this.
int64_t GetZeroTimeStamp(int64_t now);

/// A seed for a `RandomGenerator`; it follows from the app's seed, and may be negative.
int GetRandomSeed();

}  // namespace TL::TimeHelper
