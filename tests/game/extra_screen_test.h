#pragma once

#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "support/game_test.h"

/// For parts that a test builds for itself, inside the running game.
class ExtraScreenTest : public GameTest {
 protected:
  /// A canvas over the game's own.
  static SceneObject& AddScreen(const Builder& build) {
    return AddCanvas(Scenes::Active(), "Extra", 1000).Object().AddChild("Screen", [&](SceneObject& screen) {
      screen.Rect().Set(Fill());
      build(screen);
    });
  }
};
