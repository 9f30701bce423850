#pragma once

#include <string>
#include <string_view>

#include "engine/core/number_text.h"
#include "framework/text/double_helper.h"

/// How many of something there are, as every screen writes it: "x3", "x1.5K", "x2h 30m".
inline std::string CountText(std::string_view amount) { return "x" + std::string(amount); }
inline std::string CountText(int count) { return CountText(ToText(count)); }
/// How many of an item a cell holds, on every screen that shows goods in cells: "x5", "x3K". The short form keeps a
/// large count at the size of the row it stands in, rather than shrunk to fit its cell.
inline std::string ShortCountText(double count) { return CountText(TL::DoubleHelper::ToString(count)); }
