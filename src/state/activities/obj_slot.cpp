#include "state/activities/obj_slot.h"

#include <algorithm>

#include "engine/core/number_text.h"
#include "framework/events/events.h"
#include "framework/game_consts.h"
#include "state/fresh_draw.h"
#include "state/inventory/rewards_manager.h"
#include "state/progress/obj_system_unlock.h"

namespace {

/// The PRIZE_COMBINATION of a result that shows any two equal symbols.
constexpr int kAnyPair = 2;

bool CanShow(const List<int>& combination) {
  return combination.Count() < ObjSlot::kReelCount ||
         std::ranges::all_of(combination, [](int symbol) { return DICT_SLOTS_ITEMS::Para().Contains(symbol); });
}

int Thousandths(float chance) { return TruncateToInt(chance * 1000.0F); }

}  // namespace

void ObjSlot::Init() {
  Listen(EEventType::Logic_Slot_Claim, this, &ObjSlot::ClaimRewardByEvt);
  maxProb = 0;
  randomRewards.clear();
  for (const auto& row : DICT_SLOTS_REWARD::Para()) {
    // The reels could not show three of a symbol that has no row; the pay table says which.
    if (!CanShow(row.PRIZE_COMBINATION)) continue;
    randomRewards.push_back({row});
    maxProb += row.CHANCE;
  }
  slotItems = DICT_SLOTS_ITEMS::Para().Keys();
}

int ObjSlot::RandomRollReward(List<int>& slotCombo) const {
  int draw = FreshDraw(0, Thousandths(maxProb));
  for (const SlotReward& reward : randomRewards) {
    draw -= Thousandths(reward.CHANCE);
    if (draw > 0) continue;
    slotCombo = SymbolsOf(reward.PRIZE_COMBINATION);
    return reward.ID;
  }
  // Cutting each chance to thousandths can leave a few draws over.
  slotCombo = DifferentSymbols();
  return GameConsts::Slot_NoneID;
}

void ObjSlot::ClaimReward(int id, bool isFree) {
  isFirst = false;
  if (isFree) nextFreeTime = DateTime::Now().AddSeconds(GameConsts::Slot_CD);
  RewardsManager::ObtainRewardItems(RewardsManager::SplitList(DICT_SLOTS_REWARD::Para()[id].REWARD_ITEMS));
  Raise(EEventType::Logic_Slot_RefreshCD);
}

bool ObjSlot::IsUnlock() { return IsFeatureUnlocked(GameConsts::SystemUnlockSlot); }

float ObjSlot::GetCDRemaining() const { return static_cast<float>((nextFreeTime - DateTime::Now()).TotalSeconds()); }

void ObjSlot::CheckUnlock() {
  if (IsUnlock()) Raise(EEventType::Logic_Slot_Unlock);
}

void ObjSlot::ClaimRewardByEvt(const IEvent& evt) { ClaimReward(evt.GetParam1<int>(), evt.GetParam2<bool>()); }

List<int> ObjSlot::SymbolsOf(const List<int>& combination) const {
  if (combination.Count() >= kReelCount) return combination;
  List<int> symbols = DifferentSymbols();
  if (combination[0] != kAnyPair) return symbols;
  switch (FreshDraw(0, 3)) {
    case 0: symbols[0] = symbols[1]; break;
    case 1: symbols[0] = symbols[2]; break;
    default: symbols[1] = symbols[2]; break;
  }
  return symbols;
}

List<int> ObjSlot::DifferentSymbols() const {
  List<int> symbols = slotItems;
  while (symbols.Count() > kReelCount) FreshTake(symbols);
  return symbols;
}
