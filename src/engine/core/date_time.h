#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A length of time in ticks of 100 ns.
struct TimeSpan {
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  int64_t ticks = 0;

  /// Throws when the span is longer than the calendar.
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

  /// The span split up as on a clock: whole days, then hours 0 to 23, and so on.
  int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
  int Milliseconds() const { return static_cast<int>(ticks % kTicksPerSecond / 10'000); }

  /// Unreached: the game never runs this.
  double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
  /// Unreached: the game never runs this.
  double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
  /// Unreached: the game never runs this.
  double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }

  /// Unreached: the game never runs this.
  TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
  TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
  auto operator<=>(const TimeSpan&) const = default;
};

enum class DateTimeKind { Unspecified, Utc, Local };

/// A reading of a calendar clock, from year 1 to year 9999. Comparing and subtracting ignore the kind.
class DateTime {
 public:
  /// The minimum date.
  constexpr DateTime() = default;
  /// Both throw for a date outside the calendar.
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime Min() { return {}; }
  static DateTime Max();
  static DateTime UnixEpoch() { return {1970, 1, 1, 0, 0, 0, DateTimeKind::Utc}; }
  /// The app's wall clock.
  static DateTime Now() { return UtcNow().ToLocal(); }
  static DateTime UtcNow();
  static DateTime Today() { return Now().Date(); }

  /// Reads "2027-01-04", with "-" or "/", optionally followed by "T" or a blank and "10:00", ":00", ".0000000",
  /// then "Z" (a UTC time) or "+01:00" (a local time, converted to this machine's zone).
  static std::optional<DateTime> Parse(std::string_view text);
  /// "2027-01-04T10:00:00.0000000", then "Z" for a UTC time or the zone's "+01:00" for a local one.
  std::string ToIsoText() const;

  int64_t Ticks() const { return m_ticks; }
  /// Unreached: the game never runs this.
  DateTimeKind Kind() const { return m_kind; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  TimeSpan TimeOfDay() const { return {m_ticks % TimeSpan::kTicksPerDay}; }
  /// The midnight that began this day.
  DateTime Date() const { return *this - TimeOfDay(); }

  DateTime ToLocal() const;
  /// Unreached: the game never runs this.
  DateTime ToUtc() const;

  /// Arithmetic stops at the ends of the calendar.
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.ticks}; }
  TimeSpan operator-(DateTime other) const { return {m_ticks - other.m_ticks}; }
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

  bool operator==(const DateTime& other) const { return m_ticks == other.m_ticks; }
  auto operator<=>(const DateTime& other) const { return m_ticks <=> other.m_ticks; }

 private:
  int64_t m_ticks = 0;
  DateTimeKind m_kind = DateTimeKind::Unspecified;
};
