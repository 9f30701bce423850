/*
 * Turns the number lists of table rows into rewards, hands them out and asks for the popups that
 * show them. Lists become ordered maps first; money then goes straight to the inventory and other
 * goods to the reward bag. Popups are only raised as events and grant nothing themselves.
 */
#include "state/inventory/rewards_manager.h"

#include <algorithm>
#include <array>

#include "data/item_tables.h"
#include "engine/core/number_text.h"
#include "framework/events/events.h"
#include "state/fresh_draw.h"
#include "state/inventory/obj_bag.h"
#include "state/shop/obj_shop_snake_skin.h"

namespace {

constexpr int kBonusMarker = 1;

// Each row is a draw of its own, so the percentages need not add up to 100, and one list can win
// several bonuses or none.
struct DecorationBonus {
  int percent;
  int itemId;
  int count;
};

/// What the first, second and third marker of a list may win.
constexpr std::array<DecorationBonus, 3> kDecorationBonuses{{
    {50, GameConsts::Coin, GameConsts::RoomRewardCoinCount},
    {20, GameConsts::Diamond, GameConsts::RoomRewardDiamondCount},
    {31, GameConsts::thirdReward, 1},
}};

template <class Map>
Map Paired(const List<int>& pairs) {
  Map map;
  // The list alternates id and amount: {5, 10, 7, 2} gives 10 of item 5 and 2 of item 7. An id
  // left over at the end without an amount is dropped.
  for (int i = 0; i + 1 < pairs.Count(); i += 2) map.Set(pairs[i], pairs[i + 1]);
  return map;
}

}  // namespace

ItemAmounts RewardsManager::SplitList(const List<int>& pairs) { return Paired<ItemAmounts>(pairs); }

ItemCounts RewardsManager::AllocationItems(const List<int>& pairs) { return Paired<ItemCounts>(pairs); }

ItemCounts RewardsManager::AllocationDecorationItems(const List<int>& itemIds) {
  ItemCounts rewards;
  size_t markers = 0;
  for (const int id : itemIds) {
    if (id != kBonusMarker) {
      rewards.Set(id, 1);
    } else if (markers < kDecorationBonuses.size()) {
      // The marker is used up whether or not its draw wins. {1, 40, 1} gives one of item 40, a 50%
      // chance of coins and a 20% chance of diamonds; a fourth marker would give nothing.
      const DecorationBonus& bonus = kDecorationBonuses[markers++];
      // The draw runs from 0 to 99, so 20 percent wins on 0 to 19.
      if (FreshDraw(0, 100) < bonus.percent) rewards.Set(bonus.itemId, bonus.count);
    }
  }
  return rewards;
}

List<List<int>> RewardsManager::Pairs(const List<int>& pairs) {
  List<List<int>> result;
  // Kept as a list and not a map, so an id that occurs twice stays as two pairs.
  for (int i = 0; i + 1 < pairs.Count(); i += 2) result.push_back({pairs[i], pairs[i + 1]});
  return result;
}

ItemCounts RewardsManager::WholeCounts(const ItemAmounts& amounts) {
  ItemCounts counts;
  for (const auto& [id, amount] : amounts) counts.Set(id, TruncateToInt(amount));
  return counts;
}

std::optional<int> RewardsManager::FirstWithoutRow(const ItemAmounts& rewards) {
  const auto missing =
      std::ranges::find_if(rewards, [](const auto& good) { return !DICT_ITEMS::Para().Contains(good.first); });
  return missing == rewards.end() ? std::nullopt : std::optional(missing->first);
}

bool RewardsManager::HasEveryRow(const ItemAmounts& rewards) {
  const std::optional<int> missing = FirstWithoutRow(rewards);
  // Names only the first missing row, even when several are missing.
  if (missing) TellMissingRow(ITEMS_DATA::kTable, *missing);
  return !missing;
}

void RewardsManager::ObtainRewardItems(const ItemAmounts& rewards, int multiple) {
  for (const auto& [id, amount] : rewards) {
    if (DICT_ITEMS::Para()[id].TYPE == GameConsts::MoneyType) {
      PlayerBag().Item(id).Add(multiple * amount);
    } else {
      // Multiplied before the fraction is cut: 3 times 1.5 gives 4, where cutting first would give
      // 3. Money above keeps its fraction.
      PlayerBag().AddReward(id, TruncateToInt(multiple * amount), false);
    }
  }
}

// Gives the first skin alone, so the list must hold at least one.
void RewardsManager::ObtainRewardSkin(const List<int>& skins) { PlayerSkins().GiveItem(skins[0]); }

void RewardsManager::ObtainAndShow(const ItemAmounts& rewards) {
  ObtainRewardItems(rewards);
  // The goods are granted by now, so the popup only shows them; an empty reward raises none.
  if (!rewards.empty()) ShowPopup(WholeCounts(rewards));
}

void RewardsManager::ShowPopup(int itemId, int count) { Raise(EEventType::Logic_UIRewardPopup_Show, itemId, count); }

void RewardsManager::ShowPopup(const ItemCounts& goods) { Raise(EEventType::Logic_UIRewardPopup_ShowList, goods); }

void RewardsManager::ShowPopups(const ItemCountsQueue& lists) {
  Raise(EEventType::Logic_UIRewardPopup_ShowLists, lists);
}
