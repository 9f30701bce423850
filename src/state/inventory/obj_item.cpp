/*
 * Changes an item's count and tells others about it. Gains go through `Add` and losses through
 * `Take`, which update the count before they report it, so listeners read the new value.
 */
#include "state/inventory/obj_item.h"

#include "engine/core/number_text.h"
#include "framework/events/events.h"
#include "services/analytics/analytics_sdk_manager.h"
#include "state/inventory/track_names.h"

ObjItem::ObjItem(int id, double initCount) : itemID(id) {
  // Set before the gain is announced, so that listeners find the state already right.
  SetState(initCount > 0 ? ItemState::UnLock : ItemState::Lock);
  Add(initCount);
}

void ObjItem::Add(double amount) {
  count += amount;
  TrackItemChange(amount);
  Raise(EEventType::Logic_AddItem, ItemChange{count, amount}, itemID);
}

bool ObjItem::Reduce(double amount) {
  if (!IsEnough(amount)) return false;
  Take(amount);
  return true;
}

// Goes past the `IsEnough` test, so emptying an entry that holds 0 still raises an event, with an
// amount of 0.
void ObjItem::Empty() { Take(count); }

void ObjItem::SetState(ItemState state) {
  if (std::exchange(itemState, state) != state) Raise(EEventType::Logic_Collect_StateChanged);
}

void ObjItem::Take(double amount) {
  count -= amount;
  // Taking 3 from 10 reports a total of 7 and a change of -3, while the event carries 7 and a
  // positive 3.
  TrackItemChange(-amount);
  Raise(EEventType::Logic_ReduceItem, ItemChange{count, amount}, itemID);
}

void ObjItem::TrackItemChange(double change) const {
  AnalyticsSDKManager::Instance()->ItemSum(GameConsts2TrackConsts::Item2Name(itemID), ToText(count), ToText(change));
}
