/*
 * Stacks its object's camera on the main one, unless they are the same.
 */
#include "ui/unplaced/overlay_camera_setter.h"

#include "engine/draw/camera.h"

void OverlayCameraSetter::Start() {
  Camera* camera = Object().Find<Camera>();
  if (!camera) return;
  Camera& main = *Camera::Main();
  if (camera != &main) main.AddOverlay(*camera);
}
