/*
 * Makes the camera follow its target and sets the main camera's position and view size.
 */
#include "arena/world/camera_move.h"

#include "engine/draw/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

// With the target at 3 and the camera at 1 the offset is 2, so a target at 10 puts the camera at
// 8.
void CameraMove::Start() { offset = target->Position() - Object().Position(); }
void CameraMove::LateUpdate() { Object().SetPosition(target->Position() - offset); }

Bounds ViewBounds() { return Camera::Main()->ViewBounds(); }
void CenterView(Vec2 position) { Camera::Main()->Object().SetPosition(position); }

void SetViewSize(float size) {
  // A zoom still running would overwrite the new size.
  KillTweens(Camera::Main()->Object());
  Camera::Main()->SetOrthographicSize(size);
}

void ZoomView(float size, float seconds) {
  Camera& camera = *Camera::Main();
  KillTweens(camera.Object());
  TweenOrthographicSize(camera, size, seconds);
}
