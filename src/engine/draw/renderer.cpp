/*
 * Registers itself while enabled, and on disabling leaves another renderer's registration alone.
 */
#include "engine/draw/renderer.h"

#include "engine/scene/scene_object.h"

void Renderer::OnEnable() { Object().SetRenderer(this); }

void Renderer::OnDisable() {
  if (Object().GetRenderer() == this) Object().SetRenderer(nullptr);
}
