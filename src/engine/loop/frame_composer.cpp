/*
 * Records a whole frame into the painter, which the caller then submits. `Compose` picks the
 * screen target, sends each camera that is no overlay through `DrawCamera`, and draws the canvases
 * on top. `DrawView` refills the one shared `VisibleSet` for each eye and draws it at once, before
 * the next eye replaces it. Effects need their input in a texture, so such views go to a picture
 * first, then through `Processed` and `Show`.
 */
#include "engine/loop/frame_composer.h"

#include "engine/app/screen.h"
#include "engine/draw/render_texture.h"
#include "engine/ui/canvas.h"

namespace {

void Fit(std::shared_ptr<RenderTexture>& picture, PixelPoint size) {
  if (!picture || picture->Size() != size) picture = std::make_shared<RenderTexture>(size);
}

}  // namespace

Painter& FrameComposer::Compose() {
  m_painter.BeginFrame();
  const List<Camera*>& cameras = Camera::All();

  // The last camera with a screen effect wins. The handle is tested again after drawing, since
  // other effects run in between.
  Handle<Camera> screenEffect;
  for (Camera* camera : cameras) {
    if (camera->m_effect && camera->m_effectScope == Camera::EffectScope::Screen) screenEffect = camera;
  }
  if (std::ranges::none_of(cameras, [](const Camera* camera) { return bool(camera->m_effect); }))
    m_cameraPicture.reset();
  if (screenEffect) {
    Fit(m_screenPicture, Screen::PixelSize());
    TargetScreen();
    m_painter.Clear(Color::Black());
  } else {
    m_screenPicture.reset();
  }

  // Textures come first, so that they are painted before the cameras that draw to the screen.
  for (const bool toTexture : {true, false}) {
    // By index, since an effect may switch a camera off.
    for (int i = 0; i < cameras.Count(); ++i) {
      if (!cameras[i]->IsOverlay() && bool(cameras[i]->Target()) == toTexture) DrawCamera(*cameras[i]);
    }
  }
  TargetScreen();
  DrawCanvases(m_painter);

  if (screenEffect) {
    const Picture picture = Processed(*screenEffect, m_screenPicture);
    m_painter.SetTarget(nullptr);
    Show(*picture, m_painter.TargetBounds());
  }
  return m_painter;
}

void FrameComposer::TargetScreen() {
  if (m_screenPicture) {
    m_painter.SetScreenTarget(*m_screenPicture);
  } else {
    m_painter.SetTarget(nullptr);
  }
}

void FrameComposer::TargetFor(const Camera& camera) {
  if (camera.Target()) {
    m_painter.SetTarget(camera.Target().get());
  } else {
    TargetScreen();
  }
}

void FrameComposer::DrawCamera(const Camera& camera) {
  TargetFor(camera);
  const Bounds whole = m_painter.TargetBounds();
  const Bounds area{whole.At(camera.m_viewport.min), whole.At(camera.m_viewport.max)};
  if (!camera.m_effect || camera.m_effectScope != Camera::EffectScope::Camera) return DrawView(camera, area);

  // The picture gets the size that the area covers in whole pixels, so that it matches the target
  // when shown there.
  Fit(m_cameraPicture, glm::round(m_painter.ToPixels().Enclose(area).Size()));
  m_painter.SetTarget(m_cameraPicture.get());
  DrawView(camera, m_painter.TargetBounds());
  const Picture picture = Processed(camera, m_cameraPicture);
  // The painter still points at the camera's picture, or wherever the effect left it, so the
  // target must be set again before showing.
  TargetFor(camera);
  Show(*picture, area);
}

void FrameComposer::DrawView(const Camera& camera, const Bounds& area) {
  const auto drawWorld = [&](const Camera& eye) {
    // Written as a negation so that NaN is turned away along with zero and negative sizes, before
    // the division below.
    if (!(eye.OrthographicSize() > 0)) return;
    // The orthographic size is half the visible height: an area 600 high with a size of 5 gives a
    // scale of 60. The offset below then puts the camera's position at the centre of the area.
    const float scale = area.Size().y / (2 * eye.OrthographicSize());
    m_painter.SetView({{scale, 0}, {0, scale}, area.Center() - eye.Object().Position() * scale});
    m_visible.Gather(m_painter.VisibleBounds(), eye.Layers());
    m_visible.Draw(m_painter);
  };

  m_painter.PushClip(area);
  m_painter.Clear(camera.m_clearColor);
  drawWorld(camera);
  // Overlays share the area and clip but do not clear, so they paint over the base camera in list
  // order.
  for (const Handle<Camera>& overlay : camera.Overlays()) {
    if (overlay && overlay->IsRunning()) drawWorld(*overlay);
  }
  m_painter.PopClip();
}

FrameComposer::Picture FrameComposer::Processed(const Camera& camera, const Picture& frame) {
  const Camera::Effect effect = camera.m_effect;  // A copy, since it may end itself.
  Picture result;
  if (effect) RunContained("a camera's effect", [&] { result = effect(m_painter, frame); });
  // An effect that yields no picture leaves the frame as it was drawn.
  return result ? result : frame;
}

void FrameComposer::Show(const RenderTexture& picture, const Bounds& area) {
  // The picture already holds the finished colours, so it overwrites what lies beneath instead of
  // mixing with it.
  m_painter.SetBlend(Blend::Replace);
  m_painter.DrawTexture(picture, area, {});
}
