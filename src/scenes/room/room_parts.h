#pragma once

// The builders that the room layer is put together from.

#include "engine/core/handle.h"
#include "engine/core/list.h"

class GameUI;
class SceneObject;
class UIBottom;

/// The strip of pages with its bar. The coin packs lie to the left of the room.
struct RoomStrip {
  static constexpr int kRoomPage = 1;
  /// A thumb's height.
  static constexpr float kBarHeight = 120;

  UIBottom& bar;
  SceneObject& roomPage;
};
RoomStrip BuildRoomStrip(GameUI& ui, SceneObject& layer);

/// The den with its decorations, whose stars set off from `starCounter`. Gives the groups of their controls.
List<Handle<SceneObject>> BuildDen(SceneObject& page, SceneObject& starCounter);

/// The dialogs that open over the room. The free coins' button goes on `page`.
void BuildRoomDialogs(GameUI& ui, SceneObject& page);
void BuildBag(GameUI& ui);

/// The map, the chest and the other panels that only their events open.
void BuildRoomRewards(GameUI& ui);
