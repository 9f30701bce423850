/*
 * Opens a room's decorations along chains and notices when the room is finished. A decoration that
 * has been paid for raises an event; the room finds that piece, puts its successors on sale, and
 * then counts what is bought. The decorations hold the purchase state, so the counts and the
 * progress are worked out anew at each call.
 */
#include "state/house/obj_room.h"

#include "framework/events/events.h"
#include "state/inventory/rewards_manager.h"

namespace {

// Only 1 counts here, whereas a new decoration goes on sale for any INITIAL other than 0.
bool IsStartDecoration(const ObjRoomDecoration& decoration) { return decoration.Row().INITIAL == 1; }

}  // namespace

void ObjRoom::Init() {
  Listen(EEventType::Logic_RoomDecorationUnlockFinished, this, &ObjRoom::UnlockDecoration);
  AllocationRewards();
  for (const int decorationId : Row().DECORATIONS) CreateDecoration(decorationId);
}

void ObjRoom::AllocationRewards() { rewards = RewardsManager::AllocationItems(Row().REWARD_ITEMS); }

void ObjRoom::CreateDecoration(int decorationId) {
  FindOrAddEntry(decorations, &ObjRoomDecoration::id, decorationId, id).Init();
}

const AREA_ROOM_DATA& ObjRoom::Row() const { return DICT_AREA_ROOM::Para()[id]; }

ObjRoomDecoration* ObjRoom::GetDecoration(int decorationId) const {
  return FindEntry(decorations, &ObjRoomDecoration::id, decorationId).get();
}

bool ObjRoom::IsLvlMax() const { return Row().NEXT_ID == 0; }

bool ObjRoom::IsStartDecorationFinish() const {
  return std::ranges::all_of(
      decorations, [](const auto& decoration) { return decoration->IsBought() || !IsStartDecoration(*decoration); });
}

int ObjRoom::UnlockedDecorationCount() const {
  return static_cast<int>(std::ranges::count_if(decorations, &ObjRoomDecoration::IsBought));
}

float ObjRoom::Progress() const {
  // The floor of 1 keeps a room without decorations at 0 instead of dividing by zero; 3 bought of
  // 4 gives 0.75.
  return static_cast<float>(UnlockedDecorationCount()) / static_cast<float>(std::max(decorations.Count(), 1));
}

int ObjRoom::GetUnlockableDecorationCount() const {
  return static_cast<int>(std::ranges::count_if(decorations, [](const auto& decoration) {
    // The state is tested first, so the price check, which logs a shortfall, runs only for pieces
    // on sale.
    return decoration->state == RoomDecorationState::Unlockable && decoration->CanUnlock();
  }));
}

void ObjRoom::UnlockDecoration(const IEvent& evt) {
  // The event names the current room, so a purchase in any other opens nothing.
  const ObjRoomDecoration* bought = GetDecoration(evt.GetParam1<int>());
  if (!bought || evt.GetParam2<int>() != id) return;

  if (!bought->IsLvlMax()) {
    PutOnSale(bought->Row().NEXT_ID);
  } else if (IsStartDecoration(*bought) && IsStartDecorationFinish()) {
    // The end of one starting chain is not enough: these points open only when the last of the
    // starting pieces has been bought too.
    for (const int next : bought->Row().INITIAL_UNLOCK_POINTS) PutOnSale(next);
  }
  // This relies on the bought piece having changed its state before it raised the event.
  if (IsAllDecorationUnlocked()) state = RoomState::Passed;
}

void ObjRoom::PutOnSale(int decorationId) {
  ObjRoomDecoration& decoration = Decoration(decorationId);
  // A bought piece must keep its state, or it could be sold a second time and would no longer
  // count towards the room.
  if (!decoration.IsBought()) decoration.state = RoomDecorationState::Unlockable;
}
