#pragma once

#include <cmath>
#include <string>

#include "framework/text/double_helper.h"

/// A count as the room's widgets show it: rounded, halves to the even neighbour, and in the short form.
inline std::string WholeCountText(double count) { return TL::DoubleHelper::ToString(std::nearbyint(count)); }
