#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

class Canvas;
class CanvasGroup;
class ClipRect;
class Control;
class Graphic;
class LayoutController;

/// An object's UI components, sorted by kind once so that the walks of each frame need not search for them.
struct CanvasParts final {
  /// Components are only ever added, so their count tells whether the parts are up to date.
  static const CanvasParts& Of(SceneObject& object) {
    const CanvasParts* parts = object.CanvasPartsSlot().get();
    return parts && parts->componentCount == object.Components().size() ? *parts : Gather(object);
  }

  size_t componentCount = 0;
  Canvas* canvas = nullptr;
  CanvasGroup* group = nullptr;
  ClipRect* clip = nullptr;
  Control* control = nullptr;
  Component* ignoreLayout = nullptr;
  std::vector<Graphic*> graphics;
  /// The groups come last.
  std::vector<LayoutController*> layouts;

 private:
  static const CanvasParts& Gather(SceneObject& object);
};

/// Whether `part` is there and enabled.
inline bool InEffect(const Component* part) { return part && part->IsEnabled(); }
