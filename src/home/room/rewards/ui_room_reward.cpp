/*
 * Runs the chest of the current room and the tips panel that lists its contents beforehand. The
 * chest goes through fixed steps: shown closed, tapped open, then claimable once the lid has had
 * its time, and each step swaps the buttons so that only the next one is possible. Claiming grants
 * the rewards at once; the flight of the items is for show and delays only the closing event.
 */
#include "home/room/rewards/ui_room_reward.h"

#include "data/item_tables.h"
#include "engine/tween/animator.h"
#include "framework/timer/timer.h"
#include "state/house/obj_house.h"
#include "state/inventory/obj_bag.h"

namespace {

constexpr float kFlightTime = 1.5F;

const ObjRoom& CurrentRoom() { return *PlayerHouse().currentRoom; }

void Fill(UICommonBoxRootItem& cell, int itemId, double count) {
  cell.Init(itemId, count);
  cell.Show();
}

}  // namespace

void UIRoomReward::Start() {
  Listen(EEventType::Logic_Show_UIRewardChest, this, &UIBasePanel::Show);
  OnTap(m_openBtn, this, &UIRoomReward::OpenChest, kSoftTapSound);
  OnTap(m_claimBtn, this, &UIRoomReward::ClaimChest, kSoftTapSound);
}

void UIRoomReward::OnShowed(const IEvent& /*evt*/) {
  // Also clears what an earlier chest left visible, as `ClaimChest` later flies every cell that is
  // shown.
  for (const auto& cell : m_items) cell->Hide();
  Raise(EEventType::Logic_HideUnLockBtn);
  m_boxAnim->Play(kClosedState);
  m_text->SetText("Click to open");
  SetShown(m_openBtn, true);
  SetShown(m_claimBtn, false);
  SetShown(m_openEffect, false);
}

void UIRoomReward::OpenChest() {
  SetShown(m_openBtn, false);
  m_flyReward->Play(kShowItemsState);
  m_boxAnim->Play(kOpeningState);
  int cell = 0;
  // Cells are filled from the front, so `m_items` must hold at least as many as the room has
  // rewards.
  for (const auto& [itemId, count] : CurrentRoom().rewards) Fill(*m_items[cell++], itemId, count);
  StartTimer(this, m_boxAnim->StateLength(), &UIRoomReward::OfferClaim);
}

void UIRoomReward::OfferClaim() {
  SetShown(m_openEffect, true);
  m_boxAnim->Play(kOpenState);
  m_text->SetText("Click to claim");
  SetShown(m_claimBtn, true);
}

void UIRoomReward::ClaimChest() {
  // Goes first, so that a second tap cannot grant the rewards again.
  SetShown(m_claimBtn, false);
  for (const auto& [itemId, count] : CurrentRoom().rewards) {
    // An item with a time in its table row is granted as free energy and does not enter the bag.
    if (const int seconds = DICT_ITEMS::Para()[itemId].TIME; seconds > 0) {
      PlayerBag().AddFreeEnergyTime(seconds);
    } else {
      PlayerBag().Item(itemId).Add(count);
    }
  }
  for (const auto& cell : m_items) {
    if (cell->IsShow()) cell->PlayFlying();
  }
  Hide();
  Raise(EEventType::Logic_SetInoperableMask, true);
  StartTimer(this, kFlightTime, [] {
    // Must come before `Logic_RoomRewardFinished`: the decorations answer that event by raising
    // the mask again for their replay, and a later release would undo it.
    Raise(EEventType::Logic_SetInoperableMask, false);
    Raise(EEventType::Logic_Hide_AllUI);
    Raise(EEventType::Logic_RoomRewardFinished);
  });
}

void UIRewardTips::Start() {
  Listen(EEventType::Logic_Show_UIRewardTips, this, &UIBasePanel::Show);
  Listen(EEventType::Logic_Hide_UIRewardTips, this, &UIBasePanel::Hide);
  OnTap(
      m_closeBtn, this, [this] { Hide(); }, kSoftTapSound);
}

void UIRewardTips::OnShowed(const IEvent& /*evt*/) {
  const ObjRoom& room = CurrentRoom();
  int filled = 0;
  for (const auto& [itemId, count] : room.rewards) {
    UIRewardTipsItem& row = *m_items[filled++];
    Fill(*row.m_item, itemId, count);
    // `filled` has already moved on, so with three rewards it is 1, 2 and 3 here, and the last row
    // gets no "+".
    SetShown(row.m_addImg, filled < room.rewards.Count());
  }
  for (int i = 0; i < m_items.Count(); ++i) SetShown(m_items[i], i < filled);
  // With eight decorations, five of them unlocked, the text asks for 3 more.
  const int missing = room.decorations.Count() - room.UnlockedDecorationCount();
  m_rewardTipsTxt->SetText(fmt::format("Complete area {} more tasks for the rewards!", missing));
}
