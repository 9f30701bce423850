#include "state/activities/obj_slot.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "framework/events/events.h"
#include "framework/game_consts.h"
#include "state/fresh_draw.h"
#include "state/inventory/rewards_manager.h"
#include "state/progress/obj_system_unlock.h"
#include "state/row_chain.h"

namespace {

/// The PRIZE_COMBINATION of a result that shows any two equal symbols.
constexpr int kAnyPair = 2;

bool CanShow(const List<int>& combination) {
  return combination.Count() < ObjSlot::kReelCount ||
         std::ranges::all_of(combination, [](int symbol) { return DICT_SLOTS_ITEMS::Para().Contains(symbol); });
}

int Thousandths(float chance) { return TruncateToInt(chance * 1000.0F); }

/// The chances are shares of one spin: whatever the results that are there leave over wins nothing, so a missing result
/// never makes the others likelier.
constexpr float kWholeChance = 1;

bool IsInTable(const SlotReward& result) { return DICT_SLOTS_REWARD::Para().Contains(result.ID); }

}  // namespace

void ObjSlot::Init() {
  Listen(EEventType::Logic_Slot_Claim, this, &ObjSlot::ClaimRewardByEvt);
  maxProb = 0;
  List<SlotReward> results;
  for (const auto& row : DICT_SLOTS_REWARD::Para()) {
    results.push_back({row});
    maxProb += row.CHANCE;
  }
  // A result that the record knows and the table has lost stays, so that a spin that lands on its share can name it.
  for (const SlotReward& known : randomRewards) {
    if (!IsInTable(known)) results.push_back(known);
  }
  randomRewards = std::move(results);
  slotItems = DICT_SLOTS_ITEMS::Para().Keys();
}

bool ObjSlot::CanPay(const SlotReward& result) { return IsInTable(result) && CanShow(result.PRIZE_COMBINATION); }

float ObjSlot::ChanceOf(const SlotReward& result) const {
  if (!CanPay(result)) return 0;
  const float whole = std::max(maxProb, kWholeChance);
  float paid = 0;
  for (const SlotReward& other : randomRewards) paid += CanPay(other) ? other.CHANCE : 0;
  const float unpaid = result.ID == GameConsts::Slot_NoneID ? whole - paid : 0;
  return (result.CHANCE + unpaid) / whole;
}

// A spin that lands on a result which cannot pay wins nothing, as "No match" does, and says why once.
int ObjSlot::RandomRollReward(List<int>& slotCombo) const {
  int draw = FreshDraw(0, Thousandths(std::max(maxProb, kWholeChance)));
  for (const SlotReward& reward : randomRewards) {
    if (!IsInTable(reward)) continue;
    draw -= Thousandths(reward.CHANCE);
    if (draw > 0) continue;
    if (CanShow(reward.PRIZE_COMBINATION)) {
      slotCombo = SymbolsOf(reward.PRIZE_COMBINATION);
      return reward.ID;
    }
    // The reels could not show three of a symbol that has no row.
    for (const int symbol : reward.PRIZE_COMBINATION) DICT_SLOTS_ITEMS::Para().FindOrTell(symbol);
    slotCombo = DifferentSymbols();
    return GameConsts::Slot_NoneID;
  }
  // Past every result: cutting each chance to thousandths can leave a few draws over, and missing results leave theirs.
  if (Thousandths(kWholeChance - maxProb) > 0) TellMissingResults();
  slotCombo = DifferentSymbols();
  return GameConsts::Slot_NoneID;
}

void ObjSlot::TellMissingResults() const {
  bool isNamed = false;
  for (const SlotReward& result : randomRewards) {
    if (IsInTable(result)) continue;
    TellMissingRow(SLOTS_REWARD_DATA::kTable, result.ID);
    isNamed = true;
  }
  if (isNamed) return;
  // A result the record never saw is known by the place that it left in the run of ids.
  for (const int id : GapsInRuns(DICT_SLOTS_REWARD::Para())) {
    TellMissingRow(SLOTS_REWARD_DATA::kTable, id);
    isNamed = true;
  }
  if (isNamed) return;
  Log::Exception(
      MissingEntry(fmt::format("The table {} gives its results {:.1f}% of the spins, and the rest win nothing",
                               SLOTS_REWARD_DATA::kTable, maxProb * 100)));
}

// A result without its row pays nothing, and the spin still counts.
void ObjSlot::ClaimReward(int id, bool isFree) {
  isFirst = false;
  if (isFree) nextFreeTime = DateTime::Now().AddSeconds(GameConsts::Slot_CD);
  if (const SLOTS_REWARD_DATA* result = DICT_SLOTS_REWARD::Para().Find(id)) {
    RewardsManager::ObtainRewardItems(RewardsManager::SplitList(result->REWARD_ITEMS));
  }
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
