#pragma once

#include <string>
#include <string_view>

/// Counts as short texts. Each factor of 1000 has a suffix: K, M, B, T, then aa to cz.
namespace TL::DoubleHelper {

/// "999", "1.5K", "1.23M"
std::string ToString(double num);
/// "99999", "123.46 K"
/// Unreached: the game never runs this.
std::string ToString10M(double num);

/// The absolute value of `d`, to `digits` significant digits.
double Round(double d, int digits);
/// `num` with its largest suffix and at most two decimals.
std::string Minify(double num, bool hasSpace);
/// Throws when `text` is not a number.
double ToDouble(std::string_view text);

}  // namespace TL::DoubleHelper
