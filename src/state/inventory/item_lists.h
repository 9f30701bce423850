#pragma once

#include <deque>

#include "engine/core/ordered_map.h"

/// Item id to amount, in the order of the table row: a price or a reward.
using ItemAmounts = OrderedMap<int, double>;
/// Item id to whole count. This is the parameter of `Logic_UIRewardPopup_ShowList`.
using ItemCounts = OrderedMap<int, int>;
/// Lists to show one after the other. This is the parameter of `Logic_UIRewardPopup_ShowLists`.
using ItemCountsQueue = std::deque<ItemCounts>;
