/*
 * Fits the root canvases to the screen, then walks them and paints the graphics of each visited
 * object with the state it has from above. One clip stays pushed on the painter for the whole walk
 * and is swapped when an object needs another. Objects out of sight are dropped before that, so
 * they cause no swap.
 */
#include "engine/core/log.h"
#include "engine/draw/painter.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"

namespace {

/// Outlines and overflowing texts reach beyond their rectangles.
constexpr float kCullMargin = 100;

/// Changes the painter's clip only between objects that differ in it, since each change ends a batch.
class CanvasPainter {
 public:
  // `m_clip` mirrors the clip pushed here, and ClipTo pops one for each that it pushes, so the
  // single pop in the destructor restores the painter.
  explicit CanvasPainter(Painter& painter) : m_painter(painter), m_clip(painter.TargetBounds()) {
    m_painter.PushClip(m_clip);
  }
  ~CanvasPainter() { m_painter.PopClip(); }

  void Draw(SceneObject& object, const CanvasParts& parts, const CanvasState& state) {
    const Bounds box = object.Rect().LocalBounds();
    if (parts.graphics.empty() || state.clip.IsEmpty()) return;
    // A negative inset enlarges the box: an object that ends 60 left of the clip is still drawn,
    // one that ends 150 left of it is not.
    if (!Inset(state.toScreen.Enclose(box), Insets::All(-kCullMargin)).Overlaps(state.clip)) return;
    ClipTo(state.clip);

    for (Graphic* graphic : parts.graphics) {
      // Alphas multiply, so a graphic at 0.5 in a group at 0.5 is drawn at 0.25.
      const Color color = graphic->GetColor().WithAlpha(graphic->Alpha() * state.alpha);
      if (!graphic->IsEnabled() || color.a <= 0) continue;
      graphic->Draw(m_painter, {state.toScreen, box, color, state.grey || graphic->IsGrey()});
    }
  }

 private:
  void ClipTo(const Bounds& clip) {
    if (clip == m_clip) return;
    m_clip = clip;
    m_painter.PopClip();
    m_painter.PushClip(clip);
  }

  Painter& m_painter;
  Bounds m_clip;
};

}  // namespace

void DrawCanvases(Painter& painter) {
  FitCanvasesToScreen();
  CanvasPainter canvasPainter(painter);
  WalkCanvases(WalkFor::Drawing, [&](SceneObject& object, const CanvasParts& parts, const CanvasState& state) {
    RunContained("drawing a graphic", [&] { canvasPainter.Draw(object, parts, state); });
  });
}
