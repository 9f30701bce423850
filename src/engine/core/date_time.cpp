/*
 * Converts between ticks, calendar fields and ISO text, with tick 0 at midnight on 1 January of
 * year 1. Parsing runs the text through one DateScanner, lets TicksOf check the fields, and then
 * has WithZone read the zone from what is left. Zone offsets and the current time come from
 * AppStates::WallClock(). The constructor keeps ticks within the calendar, and the other functions
 * rely on that.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/app_states.h"
#include "engine/core/clock.h"

namespace {

namespace chrono = std::chrono;

// Days from 1 January of year 1, where ticks start, to 1 January 1970, where sys_days starts.
constexpr int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

chrono::year_month_day CalendarDay(int64_t ticks) {
  return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

/// -1 for a date that does not exist.
int64_t TicksOf(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  // Ranges are checked before the chrono types are built, since those hold narrow values that a
  // large number could wrap into a valid one. date.ok() then catches days such as 30 February.
  if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return -1;
  const chrono::year_month_day date = chrono::year(year) / month / day;
  if (!date.ok() || !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return -1;
  const int64_t days = chrono::sys_days(date).time_since_epoch().count() + kDaysBeforeUnixEpoch;
  return days * TimeSpan::kTicksPerDay + ((hour * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond;
}

/// The zone's offset when its clocks read `local`.
TimeSpan OffsetAtLocal(DateTime local) {
  const Clock& clock = AppStates::WallClock();
  // The first lookup only estimates the UTC moment; the second takes the offset that holds then,
  // which matters near a clock change.
  return clock.ZoneOffset(local - clock.ZoneOffset(local));
}

/// Takes a date's text apart from the front.
class DateScanner {
 public:
  explicit DateScanner(std::string_view text) : m_rest(text) {}

  bool AtEnd() const { return m_rest.empty(); }

  bool Skip(std::string_view anyOf) {
    if (AtEnd() || anyOf.find(m_rest.front()) == std::string_view::npos) return false;
    m_rest.remove_prefix(1);
    return true;
  }

  /// -1 when no digit follows.
  int Number() {
    int value = -1;
    // max turns the starting -1 into 0 at the first digit, so "07" gives 0, then 7. A fifth digit
    // is left for the next step, which then refuses it.
    for (int digits = 0; digits < 4 && AtDigit(); ++digits) value = std::max(value, 0) * 10 + TakeDigit();
    return value;
  }
  int NumberAfter(std::string_view separators) { return Skip(separators) ? Number() : -1; }

  int64_t FractionTicks() {
    int64_t ticks = 0;
    // ".25" gives 2 * 1,000,000 + 5 * 100,000 = 2,500,000 ticks. From the eighth digit on worth is
    // 0, so further digits are read but add nothing.
    for (int64_t worth = TimeSpan::kTicksPerSecond / 10; AtDigit(); worth /= 10) ticks += TakeDigit() * worth;
    return ticks;
  }

 private:
  bool AtDigit() const { return !AtEnd() && m_rest.front() >= '0' && m_rest.front() <= '9'; }
  int TakeDigit() {
    const int digit = m_rest.front() - '0';
    m_rest.remove_prefix(1);
    return digit;
  }

  std::string_view m_rest;
};

std::optional<DateTime> WithZone(int64_t ticks, DateScanner& scan) {
  if (scan.Skip("Z")) return DateTime(ticks, DateTimeKind::Utc);
  const int sign = scan.Skip("+") ? 1 : scan.Skip("-") ? -1 : 0;
  if (sign == 0) return DateTime(ticks);
  const int hours = scan.Number();
  const int minutes = scan.NumberAfter(":");
  if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59) return std::nullopt;
  // One shift, so that the ends of the calendar survive a round trip.
  const TimeSpan offset = TimeSpan::FromMinutes(sign * (hours * 60 + minutes));
  const DateTime written(ticks, DateTimeKind::Local);
  // With 10:00+01:00 on a machine at +02:00, the lookup happens at 09:00 UTC and the shift is +1
  // hour, giving 11:00.
  return written + (AppStates::WallClock().ZoneOffset(written - offset) - offset);
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  const double ticks = seconds * kTicksPerSecond;
  // Written as a negated <= so that NaN is refused too.
  if (!(std::abs(ticks) <= static_cast<double>(kMaxTicks))) throw std::out_of_range("The time span is too long");
  return {std::llround(ticks)};
}

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : m_ticks(ticks), m_kind(kind) {
  if (ticks < 0 || ticks > kMaxTicks) throw std::out_of_range("The date is outside the calendar");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(TicksOf(year, month, day, hour, minute, second), kind) {}

DateTime DateTime::Max() { return DateTime(kMaxTicks); }
DateTime DateTime::UtcNow() { return AppStates::WallClock().UtcNow(); }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  DateScanner scan(text);
  const int year = scan.Number();
  const int month = scan.NumberAfter("-/");
  const int day = scan.NumberAfter("-/");
  const bool hasTime = scan.Skip("T ");
  const int hour = hasTime ? scan.Number() : 0;
  const int minute = hasTime ? scan.NumberAfter(":") : 0;
  const int second = hasTime && scan.Skip(":") ? scan.Number() : 0;
  const int64_t ticks = TicksOf(year, month, day, hour, minute, second);
  // Must come before the fraction is added, or -1 plus a fraction would pass as a valid time.
  if (ticks < 0) return std::nullopt;
  const int64_t fraction = scan.Skip(".") ? scan.FractionTicks() : 0;
  const std::optional<DateTime> result = WithZone(ticks + fraction, scan);
  return scan.AtEnd() ? result : std::nullopt;
}

std::string DateTime::ToIsoText() const {
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", Year(), Month(), Day(), Hour(), Minute(),
                                 Second(), m_ticks % TimeSpan::kTicksPerSecond);
  if (m_kind == DateTimeKind::Unspecified) return text;
  if (m_kind == DateTimeKind::Utc) return text + "Z";
  const TimeSpan offset = OffsetAtLocal(*this);
  // The sign comes from the whole span, since an offset of -00:30 has 0 hours and would lose it.
  return fmt::format("{}{}{:02}:{:02}", text, offset.ticks < 0 ? '-' : '+', std::abs(offset.Hours()),
                     std::abs(offset.Minutes()));
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(m_ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(m_ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(m_ticks).day())); }

DateTime DateTime::ToLocal() const {
  // An Unspecified time is taken as UTC here, but as local in ToUtc.
  if (m_kind == DateTimeKind::Local) return *this;
  return DateTime(m_ticks, DateTimeKind::Local) + AppStates::WallClock().ZoneOffset(*this);
}

DateTime DateTime::ToUtc() const {
  if (m_kind == DateTimeKind::Utc) return *this;
  return DateTime(m_ticks, DateTimeKind::Utc) - OffsetAtLocal(*this);
}

DateTime DateTime::operator+(TimeSpan span) const {
  // Limiting the span first keeps the sum within int64_t: both parts are at most kMaxTicks in
  // size, about 3.2e18.
  const int64_t step = std::clamp(span.ticks, -kMaxTicks, kMaxTicks);
  return DateTime(std::clamp<int64_t>(m_ticks + step, 0, kMaxTicks), m_kind);
}
