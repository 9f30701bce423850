#pragma once

#include "engine/core/date_time.h"
#include "state/obj_base.h"

enum class OrderRequireState { Appear, Complete };

/// What an order asks for; it follows the inventory and raises `Logic_OrderStateChanged`. Not yet in the record.
/// Unreached: the game never runs this.
struct ObjOrderRequire : ObjBase {
  ObjOrderRequire(int id, int count) : requireId(id), requireCount(count) {}
  void Init();

  int requireId = 0;
  int requireCount = 0;
  OrderRequireState requireState = OrderRequireState::Appear;

  void Fields(auto& field) {
    field("requireId", requireId);
    field("requireCount", requireCount);
    field("requireState", requireState);
  }

 private:
  void ItemChanged(const IEvent& evt);
};

/// A box that tallies the coins gained, up to a cap, and raises `Logic_RedDot_PiggyBank`. Not yet in the record.
/// Unreached: the game never runs this.
struct ObjPiggyBank : ObjBase {
  void Init();

  void ResetData();
  bool IsCanReset() const;
  bool IsFinish() const;

  int currentCoinCount = 0;
  int currentDiamondCount = 0;
  DateTime lastResetTime;

  void Fields(auto& field) {
    field("currentCoinCount", currentCoinCount);
    field("currentDiamondCount", currentDiamondCount);
    field("lastResetTime", lastResetTime);
  }

 private:
  void ItemAdd(const IEvent& evt);
};
