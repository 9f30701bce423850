#pragma once

#include <functional>

#include "engine/ui/canvas_parts.h"

/// The canvases that are running, in no particular order.
struct RunningCanvases {
  List<Canvas*> all;
  /// Kept between walks only for its memory.
  List<Canvas*> sorted;
};

/// What an object on a canvas has from itself and from those above it.
struct CanvasState {
  Affine toScreen;
  Bounds clip;
  float alpha = 1;
  bool grey = false;
  bool blocksRaycasts = true;
  bool modal = false;
  bool hidden = false;
};

/// Drawing sees the dips of pressed controls and skips what has faded out; hit testing skips what pointers pass.
enum class WalkFor { Drawing, Hits };

using CanvasVisitor = std::function<void(SceneObject&, const CanvasParts&, const CanvasState&)>;

/// Visits each shown object that has a graphic or a control, from the bottom up. `visit` must not change the tree.
void WalkCanvases(WalkFor purpose, const CanvasVisitor& visit);
