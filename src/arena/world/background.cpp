/*
 * Swaps the floor tile in the tile maps and saves the choice, at the start and on each change
 * event.
 */
#include "arena/world/background.h"

#include "engine/draw/tilemap.h"
#include "engine/scene/scene_object.h"
#include "framework/events/events.h"
#include "state/obj_player.h"
#include "state/profile/obj_tile.h"

void Background::Start() {
  Listen(EEventType::Logic_ChangeBackGround, this, &Background::ChangeBackGround);
  ChangeBackGroundByIndex(GameSaver::Record().tile->currentBgIndex);
}

void Background::ChangeBackGround(const IEvent& event) { ChangeBackGroundByIndex(event.GetParam1<int>()); }

void Background::ChangeBackGroundByIndex(int newIndex) {
  // A swap replaces the tile now showing, so `currentIndex` must match what the maps hold. Going
  // from -1 to 2 replaces `oldTileBase`, and then going to 0 replaces `newTileBases[2]`.
  const Sprite* shown = currentIndex == -1 ? oldTileBase : newTileBases[currentIndex];
  const Sprite* wanted = newTileBases[newIndex];
  for (Tilemap* floor : Object().FindAllInChildren<Tilemap>()) floor->SwapTile(shown, wanted);
  GameSaver::Record().tile->currentBgIndex = currentIndex = newIndex;
}
