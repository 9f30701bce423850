/*
 * Keeps the enabled cameras in one app-wide list sorted by depth, and converts points between
 * world, viewport and screen. OnEnable, OnDisable and SetDepth maintain that list, and Main and
 * All read it. The conversions rest on ViewBounds, which follows from the object's position, the
 * orthographic size and the aspect.
 */
#include "engine/draw/camera.h"

#include "engine/app/app.h"
#include "engine/app/screen.h"
#include "engine/draw/render_texture.h"
#include "engine/tween/tweens.h"

namespace {

struct RunningCameras {
  List<Camera*> byDepth;
};

}  // namespace

const List<Camera*>& Camera::All() { return App::Get<RunningCameras>().byDepth; }

Handle<Camera> Camera::Main() {
  for (Camera* camera : All()) {
    if (!camera->m_target && !camera->m_isOverlay) return camera;
  }
  return nullptr;
}

void Camera::OnEnable() {
  List<Camera*>& cameras = App::Get<RunningCameras>().byDepth;
  // Goes in behind the cameras of equal depth that are there already. The search needs the list to
  // be sorted, which is why SetDepth sorts it again.
  cameras.insert(std::ranges::upper_bound(cameras, m_depth, {}, &Camera::Depth), this);
}

void Camera::OnDisable() { App::Get<RunningCameras>().byDepth.Remove(this); }

void Camera::SetDepth(int depth) {
  m_depth = depth;
  std::ranges::stable_sort(App::Get<RunningCameras>().byDepth, {}, &Camera::Depth);
}

void Camera::AddOverlay(Camera& overlay) {
  if (&overlay == this || m_overlays.Contains(overlay)) return;
  overlay.m_isOverlay = true;
  m_overlays.emplace_back(overlay);
}

void Camera::SetEffect(Effect effect, EffectScope scope) {
  m_effect = std::move(effect);
  m_effectScope = scope;
}

float Camera::Aspect() const {
  const Vec2 pixels = (m_target ? Vec2(m_target->Size()) : Screen::PixelSize()) * m_viewport.Size();
  return pixels.x / pixels.y;
}

Bounds Camera::ViewBounds() const {
  // The size is half the height: at a size of 5 and an aspect of 2, the view is 20 wide and 10
  // high.
  return Bounds::Around(Object().Position(), Vec2(Aspect(), 1) * m_orthographicSize);
}

Vec2 Camera::WorldToViewport(Vec2 point) const {
  const Bounds view = ViewBounds();
  return (point - view.min) / view.Size();
}

Vec2 Camera::WorldToScreen(Vec2 point) const { return m_viewport.At(WorldToViewport(point)) * Screen::Size(); }

Vec2 Camera::ScreenToWorld(Vec2 point) const {
  return ViewportToWorld((point / Screen::Size() - m_viewport.min) / m_viewport.Size());
}

Tween& TweenOrthographicSize(Camera& camera, float to, float duration) {
  // Both callbacks hold the camera by reference, so it must live for as long as they may be
  // called.
  return TweenProperty(
      camera.Object(), to, duration, [&camera] { return camera.OrthographicSize(); },
      [&camera](float size) { camera.SetOrthographicSize(size); });
}
