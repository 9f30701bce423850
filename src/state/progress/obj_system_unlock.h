#pragma once

#include "data/progress_tables.h"
#include "engine/core/ordered_map.h"
#include "state/obj_base.h"

/// The features (`GameConsts::SystemUnlock...`) that the player's level has opened. They open on the way back to the
/// hub, or silently at launch. `Logic_Unlock_System` and its two popup events carry the feature's id.
struct ObjSystemUnlock : ObjBase {
  void Init();

  bool IsUnlockSystem(int id) const { return unlockedSystem.Contains(id); }
  static const SYSTEM_DATA* GetUnlockData(int id);
  /// Unlocks one feature, whatever the level, with its event and its popup.
  void UnlockSystem(int id);
  /// Raises `Logic_Unlock_System` for every unlocked feature.
  void BrocastAllUnlockSystem();

  OrderedSet<int> unlockedSystem;

  void Fields(auto& field) { field("unlockedSystem", unlockedSystem); }

 private:
  void CheckUnlockSystem();
  void UnlockSilently();
};

/// Whether the player has the feature `id`.
bool IsFeatureUnlocked(int id);
