/*
 * Formats and parses numbers the same way whatever the locale, and turns floating values into
 * integers without leaving the target's range.
 */
#include "engine/core/number_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

std::string SignificantDigits(double value, int digits) {
  // The G format of fmt would write NAN and INF, so these are spelled out here.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // -0.0 == 0 holds, so negative zero gives "0" as well.
  return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it can't use, so "12px" yields 12 with ptr at "p";
  // only a full match counts.
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

}  // namespace

std::string ToText(double value) { return SignificantDigits(value, 15); }
std::string ToText(float value) { return SignificantDigits(value, 7); }
std::string ToText(int value) { return std::to_string(value); }
std::string ToText(int64_t value) { return std::to_string(value); }

std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }
std::optional<int64_t> ParseInteger(std::string_view text) { return Parse<int64_t>(text); }

int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // Casting NaN or a value out of range would be undefined, hence the test and the clamp first.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int64_t TruncateToInt64(double value) {
  // The largest double below 2^63, since 2^63 itself does not fit.
  constexpr double kLimit = 9223372036854774784.0;
  return std::isnan(value) ? 0 : static_cast<int64_t>(std::clamp(value, -kLimit, kLimit));
}

int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // For "  ab " first is 2 and the last non-blank is at 3, so the length is 2.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}
