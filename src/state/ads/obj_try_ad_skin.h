#pragma once

#include "state/obj_base.h"

/// The skin trial offered before a retry: one video lends a rentable skin.
/// `Logic_TrySkin_Show` and `Logic_TrySkin_Try` carry the skin's id.
struct ObjTryADSkin : ObjBase {
  void Init();

  bool IsUnlock() const;
  bool CanShow() const { return IsUnlock() && !GetTrySkinList().empty(); }
  /// The rentable skins that the player neither owns nor rents.
  static List<int> GetTrySkinList();
  static int RandomSkin();
  /// Unreached: the game never runs this.
  static bool IsDruingTry(int id);

  bool isShowed = false;

  void Fields(auto& field) { field("isShowed", isShowed); }

 private:
  void CheckShowUI();
  void StartTrySkin(const IEvent& evt);
};
