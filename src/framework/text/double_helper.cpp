#include "framework/text/double_helper.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/number_text.h"

namespace TL::DoubleHelper {
namespace {

constexpr int kSuffixCount = 82;

/// The suffix of 1000 to the power of `magnitude`.
std::string Suffix(int magnitude) {
  constexpr std::string_view kNamed = "KMBT";
  if (magnitude <= 4) return {kNamed[static_cast<size_t>(magnitude - 1)]};
  const int lettered = magnitude - 5;
  return {static_cast<char>('a' + lettered / 26), static_cast<char>('a' + lettered % 26)};
}

/// Through its text, so that it is the very number that `Round` gives for a power of ten.
double PowerOfTen(int exponent) { return ToDouble(fmt::format("1e{}", exponent)); }

/// Halves go up as the decimal digits have them: 1.005 gives 1.01, though its binary value lies just below.
std::string TwoDecimals(double value) { return ToText(std::round(ToDouble(ToText(value * 100))) / 100); }

std::string ShortText(double num, double threshold, bool hasSpace) {
  if (!std::isfinite(num) || (num >= 0 && num < threshold)) return ToText(num);
  return (num < 0 ? "-" : "") + Minify(Round(num, 6), hasSpace);
}

}  // namespace

std::string ToString(double num) { return ShortText(num, 1000, false); }
std::string ToString10M(double num) { return ShortText(num, 100'000, true); }

double Round(double d, int digits) {
  const double size = std::abs(d);
  return ParseDouble(fmt::format("{:.{}e}", size, std::max(digits - 1, 0))).value_or(size);
}

std::string Minify(double num, bool hasSpace) {
  if (!std::isfinite(num)) return ToText(num);
  int magnitude = 0;
  while (magnitude < kSuffixCount && num >= PowerOfTen(3 * (magnitude + 1))) ++magnitude;
  if (magnitude == 0) return ToText(num);
  std::string shown = TwoDecimals(num / PowerOfTen(3 * magnitude));
  // 999999 rounds to 1000K, which is 1M.
  if (magnitude < kSuffixCount && ToDouble(shown) >= 1000) shown = TwoDecimals(num / PowerOfTen(3 * ++magnitude));
  return shown + (hasSpace ? " " : "") + Suffix(magnitude);
}

double ToDouble(std::string_view text) {
  if (const std::optional<double> value = ParseDouble(Trimmed(text))) return *value;
  throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
}

}  // namespace TL::DoubleHelper
