#pragma once

#include "engine/core/geometry.h"
#include "engine/core/list.h"

class Control;
class SceneObject;
class Text;

/// A text or a control that is on the screen. One of the two pointers is set.
struct ShownWidget {
  SceneObject* object = nullptr;
  Text* text = nullptr;
  Control* control = nullptr;
  /// In `Screen` points, cut to the screen and to the clips above it.
  Bounds bounds;
  /// For a text, the font size that it is drawn at, after shrinking to fit and scaling, in `Screen` points.
  float textSize = 0;
};

/// In draw order. Left out are empty texts, controls that take no hits, all that is faded out or clipped away, and the
/// texts that lie wholly under an opaque card drawn after them.
List<ShownWidget> ListShownWidgets();

/// The opaque cards on the canvases, in `Screen` points: whatever lies wholly within one and is drawn before it is
/// hidden, as the world is.
List<Bounds> ListOpaqueCards();
