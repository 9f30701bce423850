#pragma once

#include "data/room_tables.h"
#include "state/inventory/item_lists.h"
#include "state/obj_base.h"

/// Out of reach, bought, and for sale.
enum class RoomDecorationState { Lock = 1, Unlock, Unlockable };

/// A piece of a room that the player can buy. `Logic_RoomDecorationUnlock` and its answer
/// `Logic_RoomDecorationUnlockFinished` carry the decoration's id and a room's id.
struct ObjRoomDecoration : ObjBase {
  ObjRoomDecoration() = default;
  ObjRoomDecoration(int decorationId, int room);
  void Init();

  const AREA_DECORATION_DATA& Row() const;
  bool IsBought() const { return state == RoomDecorationState::Unlock; }
  ItemAmounts CurrentPrice() const;
  /// Whether the player can pay the price.
  bool CanUnlock() const;
  /// The stars in the price; -1 when it has none.
  int UnlockNeedStar() const;
  /// Whether it ends its chain.
  bool IsLvlMax() const;

  int id = 0;  // an AREA_DECORATION row
  int roomId = 0;
  RoomDecorationState state = RoomDecorationState::Lock;
  int currentAnimIndex = -1;  // the style on show
  ItemCounts rewards;         // not saved

  void Fields(auto& field) {
    field("id", id);
    field("roomId", roomId);
    field("state", state);
    field("currentAnimIndex", currentAnimIndex);
  }

 private:
  void DecorationUnlock(const IEvent& evt);
};
