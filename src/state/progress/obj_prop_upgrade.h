#pragma once

#include "state/obj_base.h"

/// The upgrade level of one boost.
struct ObjPropUpgradeItem : ObjBase {
  ObjPropUpgradeItem() = default;
  explicit ObjPropUpgradeItem(int id);

  bool IsFullLevel() const;
  /// Moves up one level, if there is one. The caller takes the price.
  void LevelUp();
  /// The seconds that the player's boost lasts: its TIME, and the ADD_TIME of each level bought.
  float Duration() const;

  int tableId = 0;         // an ITEMS_BOOST row
  int currentLevelId = 0;  // an ITEMS_BOOST_LEVEL row

  void Fields(auto& field) {
    field("tableId", tableId);
    field("currentLevelId", currentLevelId);
  }
};

/// The upgrade levels of all boosts.
struct ObjPropUpgrade : ObjBase {
  void Init();

  ObjPropUpgradeItem& CreateItem(int id);
  ObjPropUpgradeItem* GetItem(int id) const;
  ObjPropUpgradeItem& Item(int id) const { return RequireEntry(GetItem(id), id); }

  Entries<ObjPropUpgradeItem> items;

  void Fields(auto& field) { field("items", items); }
};
