#pragma once

#include <cmath>

#include "state/obj_base.h"

enum class ItemState { Lock, UnLock, Claimed };

/// The first parameter of `Logic_AddItem` and `Logic_ReduceItem`. The second is the item's id.
struct ItemChange {
  double total = 0;   // the count after the change
  double amount = 0;  // what was added, or what was taken

  bool operator==(const ItemChange&) const = default;
};

/// How many of one item the player has. Every change is reported and then raised as an item event.
struct ObjItem : ObjBase {
  /// Silent; for loading.
  ObjItem() = default;
  /// Announces the starting count as a gain, even when it is 0.
  ObjItem(int id, double initCount);

  void Add(double amount);
  /// False, and no change, unless `IsEnough(amount)`.
  bool Reduce(double amount);
  void Empty();
  /// An empty entry is never enough, not even for a need of 0.
  bool IsEnough(double need) const { return count > 0 && need <= count; }
  /// Unreached: the game never runs this.
  bool IsEmpty() const { return !(count > 0); }
  void SetState(ItemState state);

  int itemID = 0;
  double count = 0;
  ItemState itemState = ItemState::Lock;

  void Fields(auto& field) {
    field("itemID", itemID);
    field("count", count, IsCount);
    field("itemState", itemState);
  }

 private:
  /// A saved count that is not a number, is endless or is below nothing is no count.
  static bool IsCount(double saved) { return std::isfinite(saved) && saved >= 0; }
  void Take(double amount);
  void TrackItemChange(double change) const;
};
