/*
 * Builds one cell for each row of the room table and shows how far the player has come in each
 * room. The cells are made once, in `Start`, and are only refreshed when the map is shown again. A
 * tap on a cell raises the event that opens the room, and the map listens to that same event to
 * hide itself.
 */
#include "home/room/rewards/ui_room_map.h"

#include "data/room_tables.h"
#include "engine/core/number_text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "home/room/when_played.h"
#include "state/house/obj_house.h"
#include "ui/panel/row_sprites.h"

void UIRoomMapItem::Start() {
  // Reads `m_roomId`, so the id has to be set before this runs; `UIRoomMap` assigns it right after
  // it creates the cell.
  const AREA_ROOM_DATA& row = DICT_AREA_ROOM::Para()[m_roomId];
  m_name->SetText(row.NAME);
  m_sceneImg->SetSprite(SpriteOf(row));
  m_grayImg->SetSprite(SpriteOf(row));
  const auto enter = [this] { Raise(EEventType::Logic_Show_UIUnlockedRoom, m_roomId); };
  OnTap(m_enterRoomBtn, this, enter, kSoftTapSound);
  OnTap(m_enteredRoomBtn, this, enter, kSoftTapSound);
}

void UIRoomMapItem::RefreshUI() {
  const ObjRoom& room = PlayerHouse().Room(m_roomId);
  const bool locked = room.state == RoomState::Lock;
  SetShown(m_lock, locked);
  m_frameImg->SetGrey(locked);
  // A locked cell leaves the progress parts as they are. Otherwise a progress of 0.4 sets the
  // slider to 0.4 and the text to 40%.
  if (!locked) {
    const bool passed = room.state == RoomState::Passed;
    SetShown(m_completed, passed);
    SetShown(m_vague, !passed);
    SetShown(m_slider, !passed);
    m_slider->SetValue(room.Progress());
    m_sliderTxt->SetText(fmt::format("{}%", RoundToInt(room.Progress() * 100)));
  }
  // Compares addresses, so it holds only for the very object that the house keeps as its current
  // room.
  const bool current = &room == PlayerHouse().currentRoom.get();
  SetShown(m_enterRoomBtn, !current);
  SetShown(m_enteredRoomBtn, current);
}

void UIRoomMap::Start() {
  using enum EEventType;
  Listen(Logic_Show_UIRoomMap, this, &UIBasePanel::Show);
  for (const EEventType event : {Game_Playing, Game_Win, Game_Lose, Logic_Show_UIUnlockedRoom}) {
    Listen(event, this, &UIBasePanel::Hide);
  }
  OnTap(m_closeButton, this, &UIRoomMap::Close, kSoftTapSound);

  const int places = m_itemParent->ChildCount();
  for (const AREA_ROOM_DATA& row : DICT_AREA_ROOM::Para()) {
    const int index = m_cells.Count();
    SceneObject& parent = index < places ? m_itemParent->Child(index) : *m_itemParent;
    auto& cell = m_itemPrefab.Instantiate(parent).Get<UIRoomMapItem>();
    cell.m_roomId = row.ID;
    cell.m_titleTxt->SetText(fmt::format("Area {}", index + 1));
    m_cells.emplace_back(cell);
  }
  RefreshUI();
}

void UIRoomMap::OnShowed(const IEvent& /*evt*/) {
  m_Animator->Play(kOpenState);
  RefreshUI();
}

void UIRoomMap::RefreshUI() {
  for (const auto& cell : m_cells) cell->RefreshUI();
  // The hundreds digit of the id is the room's ordinal, counted from 1. Room 1300 gives 3 and
  // reads entry 2; with only two positions listed it reads entry 1. The list must not be empty and
  // the digit must not be 0, or the index would be -1.
  const int ordinal = PlayerHouse().currentRoom->id % 1000 / 100;
  m_crollRect->SetNormalizedPosition(m_crollRectPosList[std::min(ordinal, m_crollRectPosList.Count()) - 1]);
}

void UIRoomMap::Close() {
  Raise(EEventType::Logic_Hide_UIRewardTips);
  m_Animator->Play(kCloseState);
  // Hiding is left to the callback, since hiding at once would cut off the closing animation
  // started above.
  WhenPlayed(this, m_Animator, "RoomMapClose", [this] { Hide(); });
}
