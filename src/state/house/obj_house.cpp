/*
 * Leads the player through the rooms in list order, with one of them as the current room. `Init`
 * starts the rooms before it chooses the current one, because the choice reads their states. From
 * then on events drive the house: item gains feed the tallies, and a room event moves on once the
 * current room has passed.
 */
#include "state/house/obj_house.h"

#include "framework/events/events.h"
#include "framework/game_consts.h"
#include "framework/save/game_saver.h"
#include "state/inventory/obj_item.h"
#include "state/obj_player.h"

namespace {

/// There is no house without its rooms, so the record cannot be set up without them: each room that it holds needs
/// its row, and a new house needs a room to begin in: a table with no room at all lacks the den. Throws naming the row.
void CheckRoomRows(const Entries<ObjRoom>& held) {
  const Table<AREA_ROOM_DATA>& rows = DICT_AREA_ROOM::Para();
  if (rows.Count() == 0) ThrowMissingRow(AREA_ROOM_DATA::kTable, ObjHouse::kDenId);
  for (const auto& room : held) {
    if (!rows.Contains(room->id)) ThrowMissingRow(AREA_ROOM_DATA::kTable, room->id);
  }
}

}  // namespace

void ObjHouse::Init() {
  Listen(EEventType::Logic_AddItem, this, &ObjHouse::ExpAdd);
  Listen(EEventType::Logic_LevelUp, this, &ObjHouse::LevelUp);
  Listen(EEventType::Logic_RoomUnlock, this, &ObjHouse::RoomUnlock);
  // The loop below starts only rooms that have a row, so a held room without one would go
  // unstarted if this did not throw first.
  CheckRoomRows(rooms);
  for (const auto& row : DICT_AREA_ROOM::Para()) CreateRoom(row.ID);

  if (currentRoom) {
    currentRoom = FindEntry(rooms, &ObjRoom::id, GetLatestUnlockRoomId());
  } else {
    // `rooms` cannot be empty here: an empty table has already thrown, and the loop has added a
    // room for each row.
    currentRoom = rooms.front();
    currentRoom->state = RoomState::Unlock;
  }
}

void ObjHouse::CreateRoom(int id) { FindOrAddEntry(rooms, &ObjRoom::id, id).Init(); }

ObjRoom* ObjHouse::GetRoom(int id) const { return FindEntry(rooms, &ObjRoom::id, id).get(); }

ObjRoom* ObjHouse::GetLatestRoom() const {
  const auto locked = std::ranges::find(rooms, RoomState::Lock, &ObjRoom::state);
  // With no locked room the search runs to the end, and the step back lands on the last room.
  return locked == rooms.begin() ? nullptr : std::prev(locked)->get();
}

int ObjHouse::GetLatestUnlockRoomId() const {
  int id = 0;
  for (const auto& room : rooms) {
    if (room->state != RoomState::Lock) id = room->id;
    // The first unfinished room ends the search: Passed, Unlock, Lock gives the second room, and
    // Passed, Lock, Lock the first.
    if (room->state != RoomState::Passed) break;
  }
  return id;
}

bool ObjHouse::isCanUnlockNewRoom() const {
  return IsCurrentRoomPassed() && GetLatestRoom() == currentRoom.get() && !currentRoom->IsLvlMax();
}

void ObjHouse::ExpAdd(const IEvent& evt) {
  if (evt.GetParam2<int>() != GameConsts::Exp) return;
  const auto& change = evt.GetParam1<ItemChange>();
  // A gain of 5 that leaves 20 held sets `totalExp` to 20 and adds 5 to `exp`.
  totalExp = change.total;
  exp += change.amount;
  Raise(EEventType::Logic_LevelUpable);
}

void ObjHouse::LevelUp() {
  GameSaver::Save();
  Raise(EEventType::Logic_LevelUpFinished);
}

void ObjHouse::RoomUnlock(const IEvent& evt) {
  if (!GetRoom(evt.GetParam1<int>()) || !IsCurrentRoomPassed()) return;
  if (!currentRoom->IsLvlMax()) {
    // Throws when the next room has no entry, before `currentRoom` has changed.
    const ObjRoom& next = Room(currentRoom->Row().NEXT_ID);
    currentRoom = FindEntry(rooms, &ObjRoom::id, next.id);
  }
  currentRoom->state = RoomState::Unlock;
  GameSaver::Save();
  Raise(EEventType::Logic_RoomUnlockFinished);
}

ObjHouse& PlayerHouse() { return *GameSaver::Record().house; }
