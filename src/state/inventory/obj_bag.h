#pragma once

#include "engine/core/date_time.h"
#include "framework/game_consts.h"
#include "state/inventory/item_lists.h"
#include "state/inventory/obj_item.h"

/// The inventory, with an entry for every ITEMS row, and the free-energy period.
struct ObjBag : ObjBase {
  void Init();

  /// The entry of an item, or null.
  ObjItem* GetItem(int id) const;
  /// The same, but it throws when there is none: `bag->Item(GameConsts::Coin).Reduce(price)`. The error names the
  /// ITEMS row when that is what is missing.
  ObjItem& Item(int id) const;
  /// 0 for an item without an entry.
  double Count(int id) const;
  void CreateItem(int id, double initCount);
  /// Unreached: the game never runs this.
  void RemoveItem(int id);

  /// Whether there is enough of one item, or of every item of `price`.
  bool CanPay(int id, double amount) const;
  bool CanPay(const ItemAmounts& price) const;
  /// Takes the whole price, or nothing.
  bool Pay(const ItemAmounts& price);
  /// Adds every item to its entry.
  void AddItems(const ItemCounts& goods);
  /// The same, but a timed item gives its TIME, and the energy item its count, in seconds of free energy instead.
  void AddItemsOrEnergy(const ItemAmounts& goods);

  bool IsFreeEnergy() const { return DateTime::Now() < FreeEnergyDeadline; }
  /// Raises `Logic_FreeHeart_OpenTimer`.
  void AddFreeEnergyTime(double seconds);
  /// Whether the daily energy gift is due. Its day turns at 08:00; a player's very first check only starts the clock.
  bool CanRefresh();

  /// The reward bag, apart from the inventory. Each call adds an entry, at the front when `isFirst`.
  void AddReward(int id, int count, bool isFirst);
  /// Unreached: the game never runs this.
  ObjItem* GetItemFromReward(int id) const;
  /// Unreached: the game never runs this.
  ObjItem* GetFirstItemFromReward() const;
  /// Unreached: the game never runs this.
  void RemoveReward(int id);

  /// The storage, also apart from the inventory, takes and gives one item at a time.
  /// Unreached: the game never runs this.
  void Storage(int id);
  /// Unreached: the game never runs this.
  void RemoveStorage(int id);
  /// Unreached: the game never runs this.
  ObjItem* GetItemFromStorage(int id) const;

  /// Unreached: the game never runs this.
  static bool IsGetHighestOrder(int itemId) { return itemId >= 1000 && itemId < 2000; }
  /// Unreached: the game never runs this.
  static bool IsGetLowestMapProp(int itemId) { return itemId >= 2000 && itemId < 4000; }

  Entries<ObjItem> items;
  Entries<ObjItem> storageItems;
  Entries<ObjItem> rewardItems;
  int storageLevel = 0;
  int storageCapacity = 0;
  DateTime lastPlayTime;  // when the energy gift was last taken
  DateTime FreeEnergyDeadline;
  DateTime nextRecordedTime = DateTime::Now();  // when the next heart arrives

  void Fields(auto& field) {
    field("items", items);
    field("storageItems", storageItems);
    field("rewardItems", rewardItems);
    field("storageLevel", storageLevel);
    field("storageCapacity", storageCapacity);
    field("lastPlayTime", lastPlayTime);
    field("FreeEnergyDeadline", FreeEnergyDeadline);
    field("nextRecordedTime", nextRecordedTime);
  }

 private:
  void ShowEnergyReward();
  void CreateRewardItem(int id, int count, bool isFirst);
  /// Unreached: the game never runs this.
  void CreateStorageItem(int id);
};

/// The player's inventory: `PlayerBag().Count(GameConsts::Coin)`.
ObjBag& PlayerBag();
