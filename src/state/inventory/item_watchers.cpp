/*
 * Keeps an order and a coin box up to date from item events. The order looks up the inventory's
 * count again at each change, while the box adds up the gains that the events carry.
 */
#include "state/inventory/item_watchers.h"

#include "engine/core/number_text.h"
#include "framework/events/events.h"
#include "state/inventory/obj_bag.h"

namespace {

constexpr int kPiggyBankResetDays = 10000;

}  // namespace

void ObjOrderRequire::Init() {
  // Both must be registered before the empty gain below, whose event is what runs `ItemChanged`
  // for the first time.
  Listen(EEventType::Logic_AddItem, this, &ObjOrderRequire::ItemChanged);
  Listen(EEventType::Logic_ReduceItem, this, &ObjOrderRequire::ItemChanged);
  // An empty gain gives the order its first state.
  PlayerBag().Item(requireId).Add(0);
}

void ObjOrderRequire::ItemChanged(const IEvent& evt) {
  if (evt.GetParam2<int>() != requireId) return;
  // Works in both directions: with 5 required, a count of 5 completes the order, and a drop to 4
  // takes it back to Appear.
  requireState = PlayerBag().Count(requireId) >= requireCount ? OrderRequireState::Complete : OrderRequireState::Appear;
  Raise(EEventType::Logic_OrderStateChanged);
}

void ObjPiggyBank::Init() { Listen(EEventType::Logic_AddItem, this, &ObjPiggyBank::ItemAdd); }

void ObjPiggyBank::ResetData() {
  currentCoinCount = 0;
  currentDiamondCount = 0;
  lastResetTime = DateTime::Now();
  Raise(EEventType::Logic_RedDot_PiggyBank);
}

bool ObjPiggyBank::IsCanReset() const { return DateTime::Now() >= lastResetTime.AddDays(kPiggyBankResetDays); }

bool ObjPiggyBank::IsFinish() const {
  return currentCoinCount >= GameConsts::PiggyBankCoinTotal && currentDiamondCount >= GameConsts::PiggyBankDiamondTotal;
}

void ObjPiggyBank::ItemAdd(const IEvent& evt) {
  if (evt.GetParam2<int>() != GameConsts::Diamond) return;
  const int saved = TruncateToInt(currentDiamondCount + evt.GetParam1<ItemChange>().amount);
  // A gain beyond the cap is lost, not kept for later: with a cap of 100, 95 plus 10 leaves 100.
  currentDiamondCount = std::min(saved, GameConsts::PiggyBankDiamondTotal);
  Raise(EEventType::Logic_RedDot_PiggyBank);
}
