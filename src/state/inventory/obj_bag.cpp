/*
 * Holds the inventory, the reward bag and the storage as separate lists of entries, along with the
 * free-energy clock. `Init` gives each table row an entry, which the throwing lookup `Item` then
 * relies on. Payments and gains go through those entries, and these report and announce the change
 * themselves; the bag adds events only for the timer, the gift and the two side lists.
 */
#include "state/inventory/obj_bag.h"

#include "data/item_tables.h"
#include "framework/events/events.h"
#include "state/calendar.h"
#include "state/obj_player.h"

namespace {

constexpr int kEnergyGiftHour = 8;

std::shared_ptr<ObjItem> Find(const Entries<ObjItem>& entries, int id) {
  return FindEntry(entries, &ObjItem::itemID, id);
}

/// Takes one from the first entry of `id`, and drops the entry when that was its last.
void TakeOne(Entries<ObjItem>& entries, int id) {
  // This is a shared pointer of its own, so the entry outlives its removal from the list.
  const auto entry = Find(entries, id);
  if (!entry) return;
  entry->Reduce(1);
  if (entry->IsEmpty()) entries.Remove(entry);
}

}  // namespace

void ObjBag::Init() {
  // INIT_COUNT matters only for an item without an entry; one that is already held keeps its
  // count.
  for (const auto& row : DICT_ITEMS::Para()) CreateItem(row.ID, row.INIT_COUNT);
  Listen(EEventType::Logic_Page_GameIn, this, &ObjBag::ShowEnergyReward);
}

ObjItem* ObjBag::GetItem(int id) const { return Find(items, id).get(); }

ObjItem& ObjBag::Item(int id) const {
  ObjItem* item = GetItem(id);
  // Tells two failures apart: an id unknown to the table is reported as a missing row, a known one
  // without an entry as a missing entry.
  if (!item && !DICT_ITEMS::Para().Contains(id)) ThrowMissingRow(ITEMS_DATA::kTable, id);
  return RequireEntry(item, id);
}

double ObjBag::Count(int id) const {
  const ObjItem* item = GetItem(id);
  return item ? item->count : 0;
}

void ObjBag::CreateItem(int id, double initCount) { FindOrAddEntry(items, &ObjItem::itemID, id, initCount); }

void ObjBag::RemoveItem(int id) { items.Remove(Find(items, id)); }

bool ObjBag::CanPay(int id, double amount) const {
  const ObjItem* item = GetItem(id);
  return item && item->IsEnough(amount);
}

bool ObjBag::CanPay(const ItemAmounts& price) const {
  // An empty price passes. A part that costs 0 still fails when the player has none of that item,
  // because an empty entry is never enough.
  return std::ranges::all_of(price, [this](const auto& part) { return CanPay(part.first, part.second); });
}

bool ObjBag::Pay(const ItemAmounts& price) {
  // The whole price is checked before anything is taken; otherwise the first items could be gone
  // when a later one falls short.
  if (!CanPay(price)) return false;
  for (const auto& [id, amount] : price) Item(id).Reduce(amount);
  return true;
}

void ObjBag::AddItems(const ItemCounts& goods) {
  for (const auto& [id, count] : goods) Item(id).Add(count);
}

void ObjBag::AddItemsOrEnergy(const ItemAmounts& goods) {
  for (const auto& [id, amount] : goods) {
    // TIME is looked at first and replaces the amount: a row with TIME 300 gives 300 seconds,
    // whatever the amount says.
    if (const int seconds = DICT_ITEMS::Para()[id].TIME; seconds > 0) {
      AddFreeEnergyTime(seconds);
    } else if (id == GameConsts::Energy) {
      AddFreeEnergyTime(amount);
    } else {
      Item(id).Add(amount);
    }
  }
}

void ObjBag::AddFreeEnergyTime(double seconds) {
  // A running period is extended and an expired one starts from now: 600 seconds on top of 5
  // remaining minutes make 15, but after the deadline they make 10.
  FreeEnergyDeadline = std::max(FreeEnergyDeadline, DateTime::Now()).AddSeconds(seconds);
  Raise(EEventType::Logic_FreeHeart_OpenTimer);
}

bool ObjBag::CanRefresh() {
  if (lastPlayTime == DateTime::Min()) {
    lastPlayTime = DateTime::Now();
    return false;
  }
  // With a stamp of Monday 09:00 the gift is not due on Tuesday at 07:00, but it is at 08:30. The
  // stamp is not moved here, so the answer stays true until something else moves it.
  return HasDayTurned(lastPlayTime, DateTime::Today().AddHours(kEnergyGiftHour));
}

void ObjBag::ShowEnergyReward() {
  if (CanRefresh()) Raise(EEventType::Logic_Show_UIEnergyReward);
}

void ObjBag::CreateRewardItem(int id, int count, bool isFirst) {
  // Building the entry raises `Logic_AddItem` as well, with this entry's own count as the total.
  auto reward = std::make_shared<ObjItem>(id, count);
  rewardItems.insert(isFirst ? rewardItems.begin() : rewardItems.end(), std::move(reward));
}

void ObjBag::AddReward(int id, int count, bool isFirst) {
  CreateRewardItem(id, count, isFirst);
  Raise(EEventType::Logic_Refresh_UIRewardBag);
}

ObjItem* ObjBag::GetItemFromReward(int id) const { return Find(rewardItems, id).get(); }

ObjItem* ObjBag::GetFirstItemFromReward() const { return rewardItems.empty() ? nullptr : rewardItems.front().get(); }

void ObjBag::RemoveReward(int id) { TakeOne(rewardItems, id); }

void ObjBag::CreateStorageItem(int id) { storageItems.push_back(std::make_shared<ObjItem>(id, 1)); }

void ObjBag::Storage(int id) {
  // Unlike the reward bag, which adds an entry per call, the storage raises the count of an entry
  // that it already has.
  if (ObjItem* stored = GetItemFromStorage(id)) {
    stored->Add(1);
  } else {
    CreateStorageItem(id);
  }
  Raise(EEventType::Logic_Refresh_UIStorage);
}

void ObjBag::RemoveStorage(int id) {
  TakeOne(storageItems, id);
  Raise(EEventType::Logic_Refresh_UIStorage);
}

ObjItem* ObjBag::GetItemFromStorage(int id) const { return Find(storageItems, id).get(); }

ObjBag& PlayerBag() { return *GameSaver::Record().bag; }
