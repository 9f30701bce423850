/*
 * Draws one arena floor's cell and moves the floor from locked to usable to in use. That state
 * lives in the player's skins record, so a redraw reads it again.
 */
#include "shop/closet/ui_map_item.h"

#include "framework/text/count_text.h"
#include "state/shop/obj_shop_snake_skin.h"
#include "ui/panel/row_sprites.h"

MapItemTypeCount& UIMapItem::Floor() const { return PlayerSkins().mapItemDict[itemID]; }

void UIMapItem::InitRefresh() {
  RefreshContained([this] {
    const LEVELBG_DATA& row = DICT_LEVELBG::Para()[itemID];
    itemImage->SetSprite(SpriteOf(row));
    nameText->SetText(row.NAME);
    RefreshState();
  });
}

void UIMapItem::RefreshState() {
  MapItemTypeCount& floor = Floor();
  // With no videos left the floor becomes usable. The selected floor is spared, or a redraw would
  // take it out of use.
  if (floor.ItemWatchCount <= 0 && itemID != PlayerSkins().GetSelectMap()) floor.SetItemType(MapItemType::USE);

  const bool inUse = floor.Type() == MapItemType::USING;
  SetShown(usingText, inUse);
  SetShown(cellOutline, inUse);
  SetShown(checkIcon, inUse);
  SetShown(useText, floor.Type() == MapItemType::USE);

  // `UNLOCK` marks a floor that still has to be unlocked.
  const bool locked = floor.Type() == MapItemType::UNLOCK;
  SetShown(lockIcon, locked);
  SetShown(priceSection, locked);
  watchCountText->SetText(CountText(floor.ItemWatchCount));
}

void UIMapItem::OnItemClick() {
  if (Floor().Type() == MapItemType::UNLOCK) {
    uiShopComp->WatchVideo(VideoPlacement(DICT_LEVELBG::Para()[itemID]), WhileFilled(this, &UIMapItem::CountVideo));
  } else {
    SelectUseMapItem();
  }
}

void UIMapItem::CountVideo() {
  PlayerSkins().ChangeWatchCount(itemID);
  // Has to come before the selection: this turns the floor to `USE` when the last video is
  // counted.
  RefreshState();
  SelectUseMapItem();
}

void UIMapItem::SelectUseMapItem() {
  if (Floor().Type() != MapItemType::USE) return;
  Floor().SetItemType(MapItemType::USING);
  Raise(EEventType::Logic_UIShopSnakeSkin_MapSelect, itemID);
  // The arena counts its floors from 0.
  Raise(EEventType::Logic_ChangeBackGround, itemID - 1);
  // Has to follow the select event, whose handler in the closet records this floor as the selected
  // one.
  RefreshState();
}
