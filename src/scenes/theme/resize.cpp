/*
 * Attaches a layout controller that remembers the sizes and child count it last ran for, and runs
 * the callback when they differ.
 */
#include "scenes/theme/resize.h"

#include "engine/app/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout.h"

namespace theme {
namespace {

class ResizeLayout final : public LayoutController {
 public:
  explicit ResizeLayout(std::function<void()> layOut) : m_layOut(std::move(layOut)) {}

  void ApplyLayout() override {
    const Measure now{Object().Rect().Size(), Object().ChildCount(), Screen::Size()};
    // The new measure is stored before the callback runs, so a layout pass that comes back here
    // with nothing changed returns at once instead of recursing.
    if (std::exchange(m_laidOutFor, now) == now) return;
    m_layOut();
    // The objects below were laid out before this, for the room they had.
    RebuildLayout(Object());
  }

 private:
  struct Measure {
    // No real object has -1 children, so the first pass always runs the callback.
    Vec2 size{-1};
    int children = -1;
    Vec2 screen{-1};

    bool operator==(const Measure&) const = default;
  };

  std::function<void()> m_layOut;
  Measure m_laidOutFor;
};

}  // namespace

SceneObject& OnResize(SceneObject& object, std::function<void()> layOut) {
  return object.Add<ResizeLayout>(std::move(layOut)).Object();
}

}  // namespace theme
