#pragma once

#include "engine/core/list.h"
#include "engine/scene/component.h"

class IEvent;
class Sprite;

/// Paints the tile maps on and below its object with the floor that the player has chosen.
class Background final : public Component {
 public:
  void Start() override;
  void ChangeBackGroundByIndex(int newIndex);

  /// The tile that the scene is built with, and one tile for each floor.
  const Sprite* oldTileBase = nullptr;
  List<const Sprite*> newTileBases;
  /// -1 while the scene's own tile shows.
  int currentIndex = -1;

 private:
  void ChangeBackGround(const IEvent& event);
};
