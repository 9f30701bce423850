#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

/// Keeps its camera at a fixed offset from the player's head. It moves after everything else, so the head stands
/// perfectly still on the screen.
class CameraMove final : public Component {
 public:
  void Start() override;
  void LateUpdate() override;

  Handle<SceneObject> target;
  Vec2 offset{0};
};

// The main camera's view. Its size is half its height in world units; a new size ends any zoom under way.

Bounds ViewBounds();
void CenterView(Vec2 position);
void SetViewSize(float size);
void ZoomView(float size, float seconds);
