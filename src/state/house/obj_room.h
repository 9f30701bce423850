#pragma once

#include "state/house/obj_room_decoration.h"

/// Out of reach, being furnished, and finished.
enum class RoomState { Lock, Unlock, Passed };

/// A room of the house. Buying one of its decorations puts the next on sale.
struct ObjRoom : ObjBase {
  ObjRoom() = default;
  explicit ObjRoom(int roomId) : id(roomId) {}
  void Init();

  const AREA_ROOM_DATA& Row() const;
  ObjRoomDecoration* GetDecoration(int decorationId) const;
  ObjRoomDecoration& Decoration(int decorationId) const {
    return RequireEntry(GetDecoration(decorationId), decorationId);
  }
  /// Whether it is the last room.
  bool IsLvlMax() const;
  bool IsStartDecorationFinish() const;
  /// How many decorations are bought.
  int UnlockedDecorationCount() const;
  bool IsAllDecorationUnlocked() const { return UnlockedDecorationCount() >= decorations.Count(); }
  /// The share that is bought, from 0 to 1.
  float Progress() const;
  /// How many are for sale at a price that the player can pay.
  int GetUnlockableDecorationCount() const;

  int id = 0;  // an AREA_ROOM row
  RoomState state = RoomState::Lock;
  Entries<ObjRoomDecoration> decorations;
  bool isUnlockedBox = false;
  ItemCounts rewards;  // its chest; not saved

  void Fields(auto& field) {
    field("id", id);
    field("state", state);
    field("decorations", decorations);
    field("isUnlockedBox", isUnlockedBox);
  }

 private:
  void AllocationRewards();
  void CreateDecoration(int decorationId);
  void UnlockDecoration(const IEvent& evt);
  void PutOnSale(int decorationId);
};
