/*
 * Sells one decoration: a request event leads to a price check, the payment, the new state, an
 * announcement and a save, in that order. The price is read from the row each time and is not
 * stored.
 */
#include "state/house/obj_room_decoration.h"

#include "engine/core/number_text.h"
#include "framework/events/events.h"
#include "framework/log/debugger.h"
#include "state/house/obj_house.h"
#include "state/inventory/obj_bag.h"
#include "state/inventory/rewards_manager.h"
#include "state/obj_player.h"

ObjRoomDecoration::ObjRoomDecoration(int decorationId, int room) : id(decorationId), roomId(room) {
  // This belongs to the constructor and not to `Init`, which also runs for pieces already bought
  // and would put them back on sale.
  if (Row().INITIAL != 0) state = RoomDecorationState::Unlockable;
}

void ObjRoomDecoration::Init() {
  Listen(EEventType::Logic_RoomDecorationUnlock, this, &ObjRoomDecoration::DecorationUnlock);
  // The bonuses are drawn again at every `Init`, since the rewards are not saved.
  rewards = RewardsManager::AllocationDecorationItems(Row().REWARD_ITEMS);
}

const AREA_DECORATION_DATA& ObjRoomDecoration::Row() const { return DICT_AREA_DECORATION::Para()[id]; }

ItemAmounts ObjRoomDecoration::CurrentPrice() const { return RewardsManager::SplitList(Row().UNLOCK_ITEMS); }

// Stops at the first item that falls short, so the log names just that one. An empty price can be
// paid.
bool ObjRoomDecoration::CanUnlock() const {
  for (const auto& [item, amount] : CurrentPrice()) {
    if (PlayerBag().CanPay(item, amount)) continue;
    TL::Debugger::Log("[Tavlo Obj] room 等级提升失败，{} 不足", item);
    return false;
  }
  return true;
}

int ObjRoomDecoration::UnlockNeedStar() const {
  const ItemAmounts price = CurrentPrice();
  return price.Contains(GameConsts::Star) ? TruncateToInt(price[GameConsts::Star]) : -1;
}

bool ObjRoomDecoration::IsLvlMax() const { return Row().NEXT_ID == 0; }

void ObjRoomDecoration::DecorationUnlock(const IEvent& evt) {
  // Every started decoration hears every request, so both ids must match; the `IsBought` test
  // keeps a repeated request from charging twice.
  if (evt.GetParam1<int>() != id || evt.GetParam2<int>() != roomId || IsBought() || !CanUnlock()) return;
  PlayerBag().Pay(CurrentPrice());
  currentAnimIndex = 1;
  // Set before the event, because the room counts its bought pieces while handling it; otherwise
  // the last purchase would not finish the room.
  state = RoomDecorationState::Unlock;
  const auto& currentRoom = GameSaver::Record().house->currentRoom;
  Raise(EEventType::Logic_RoomDecorationUnlockFinished, id, currentRoom ? currentRoom->id : 0);
  // Only now is the next decoration on sale; a save without that would end the chain for good.
  GameSaver::Save();
}
