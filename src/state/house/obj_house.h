#pragma once

#include "state/house/obj_room.h"

/// The player's house, furnished room by room. It also tallies the race coins gained, and saves at every level-up.
/// `Logic_RoomUnlock`, with any room's id, moves on from a finished room.
struct ObjHouse : ObjBase {
  /// The room that the home draws, where a house begins.
  static constexpr int kDenId = 5010100;

  void Init();

  /// Finds or appends the room, and starts it.
  void CreateRoom(int id);
  ObjRoom* GetRoom(int id) const;
  ObjRoom& Room(int id) const { return RequireEntry(GetRoom(id), id); }
  /// The room before the first locked one; null when there is none.
  ObjRoom* GetLatestRoom() const;
  /// Unreached: the game never runs this.
  ObjRoom& GetLastRoom() const { return *rooms.back(); }
  /// The first room being furnished, or else the latest room; 0 when there is none.
  int GetLatestUnlockRoomId() const;
  /// Whether the current room is finished and another follows.
  bool isCanUnlockNewRoom() const;

  int lvl = 1;
  double exp = 0;       // all race coins ever gained
  double totalExp = 0;  // the race coins held after the latest gain
  Entries<ObjRoom> rooms;
  std::shared_ptr<ObjRoom> currentRoom;  // one of `rooms`

  void Fields(auto& field) {
    field("lvl", lvl);
    field("exp", exp);
    field("totalExp", totalExp);
    field("rooms", rooms);
    field("currentRoom", currentRoom);
  }

 private:
  bool IsCurrentRoomPassed() const { return currentRoom && currentRoom->state == RoomState::Passed; }
  void ExpAdd(const IEvent& evt);
  void LevelUp();
  void RoomUnlock(const IEvent& evt);
};

ObjHouse& PlayerHouse();
