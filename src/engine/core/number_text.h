#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Up to 15 significant digits, without trailing zeros: "100", "0.5", "1000000". No locale, and never "-0".
/// Numbers from 1e15 up or below 1e-4 take an exponent ("1E+15").
std::string ToText(double value);
/// The same with up to 7 significant digits.
std::string ToText(float value);
std::string ToText(int value);
std::string ToText(int64_t value);

/// The number that the whole of `text` spells, if it does.
std::optional<double> ParseDouble(std::string_view text);
std::optional<int64_t> ParseInteger(std::string_view text);

/// The whole part of `value`, held within the range of `int`; 0 for NaN.
int TruncateToInt(double value);
/// The same within the range of `int64_t`.
int64_t TruncateToInt64(double value);
/// The nearest `int`; halves go to the even one.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// `text` without the blanks and line breaks at its ends.
std::string_view Trimmed(std::string_view text);
