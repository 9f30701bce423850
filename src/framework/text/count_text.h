#pragma once

#include <string>
#include <string_view>

#include "engine/core/number_text.h"

/// How many of something there are, as every screen writes it: "x3", "x1.5K", "x2h 30m".
inline std::string CountText(std::string_view amount) { return "x" + std::string(amount); }
inline std::string CountText(int count) { return CountText(ToText(count)); }
