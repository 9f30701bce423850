#pragma once

#include <string>
#include <string_view>

/// What a UTF-8 file of ours begins with.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

constexpr std::string_view WithoutByteOrderMark(std::string_view text) {
  return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

inline std::string WithByteOrderMark(std::string_view text) { return std::string(kByteOrderMark).append(text); }
