#pragma once

#include <memory>

#include "engine/draw/camera.h"
#include "engine/draw/painter.h"
#include "engine/draw/visible_set.h"

/// Paints a frame: the cameras that draw into textures, then the others by depth, then the canvases.
class FrameComposer {
 public:
  /// Culls, sorts and batches. Nothing is drawn until the painter's `Submit`.
  Painter& Compose();

 private:
  using Picture = std::shared_ptr<RenderTexture>;

  /// The screen, or the picture that stands in for it.
  void TargetScreen();
  void TargetFor(const Camera& camera);
  void DrawCamera(const Camera& camera);
  void DrawView(const Camera& camera, const Bounds& area);
  Picture Processed(const Camera& camera, const Picture& frame);
  void Show(const RenderTexture& picture, const Bounds& area);

  Painter m_painter;
  VisibleSet m_visible;
  /// What effects work on. They are kept only while an effect is on.
  Picture m_screenPicture;
  Picture m_cameraPicture;
};
