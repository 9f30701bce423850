#pragma once

#include <optional>

#include "engine/core/list.h"
#include "state/inventory/item_lists.h"

/// Reads the tables' flat lists of (item, count) pairs, grants them and shows them.
class RewardsManager {
 public:
  /// A repeated id keeps its first place and its last count. An id without a count is left out.
  static ItemAmounts SplitList(const List<int>& pairs);
  static ItemCounts AllocationItems(const List<int>& pairs);
  /// One of each listed item. The id 1 stands for a chance of a bonus.
  static ItemCounts AllocationDecorationItems(const List<int>& itemIds);
  /// Every [id, count] in order, repeated ids too.
  static List<List<int>> Pairs(const List<int>& pairs);
  /// The whole part of each amount.
  static ItemCounts WholeCounts(const ItemAmounts& amounts);

  /// The first of `rewards` that has no ITEMS row, asked without telling.
  static std::optional<int> FirstWithoutRow(const ItemAmounts& rewards);
  /// Whether each of `rewards` has its ITEMS row, having told of the first that has not. An action that would grant
  /// them is refused then, before it marks or takes anything, so that it is still there once the row is back.
  static bool HasEveryRow(const ItemAmounts& rewards);
  /// Money items go to the inventory, but any other to the reward bag, where the player cannot use it.
  static void ObtainRewardItems(const ItemAmounts& rewards, int multiple = 1);
  /// Grants them in that way, and shows them if there are any.
  static void ObtainAndShow(const ItemAmounts& rewards);
  /// Gives the skin `skins[0]` and puts it on.
  static void ObtainRewardSkin(const List<int>& skins);

  /// Open the reward popup for goods that have been granted already.
  static void ShowPopup(int itemId, int count);
  static void ShowPopup(const ItemCounts& goods);
  static void ShowPopups(const ItemCountsQueue& lists);
};
