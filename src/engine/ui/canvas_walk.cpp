/*
 * Walks the running canvases from the bottom up and shows the visitor what each object inherits.
 * Root canvases and those that override sorting each start a walk of their own, sorted by order
 * and then by place in the tree. Such a walk first rebuilds the state from the ancestors of its
 * canvas, then carries a copy down to the children. It leaves out child canvases that override
 * sorting, as these have their own start.
 */
#include "engine/ui/canvas_walk.h"

#include "engine/app/screen.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip_rect.h"
#include "engine/ui/control.h"

namespace {

int DepthOf(const SceneObject& object) { return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0; }

/// Its place among its siblings; for a scene's root, among the scenes.
int RankOf(const SceneObject& object) {
  if (object.Parent()) return object.SiblingIndex();
  for (int i = 0; i < Scenes::LoadedCount(); ++i) {
    if (&Scenes::LoadedAt(i) == &object) return i;
  }
  return -1;
}

// Raises the deeper object to the depth of the other, then both until they are siblings, and
// compares their ranks. With depths 2 and 5, `b` rises three levels; if it lands on `a`, then `a`
// is its ancestor and comes first.
bool IsEarlierInTree(const SceneObject* a, const SceneObject* b) {
  const int extraDepth = DepthOf(*a) - DepthOf(*b);
  for (int i = extraDepth; i > 0; --i) a = a->Parent();
  for (int i = extraDepth; i < 0; ++i) b = b->Parent();
  if (a == b) return extraDepth < 0;
  // In different scenes the two meet only at the null parents of the roots, which RankOf orders by
  // scene.
  while (a->Parent() != b->Parent()) {
    a = a->Parent();
    b = b->Parent();
  }
  return RankOf(*a) < RankOf(*b);
}

bool LiesUnder(const Canvas* a, const Canvas* b) {
  if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
  return IsEarlierInTree(&a->Object(), &b->Object());
}

// The offset keeps the centre in place: at a scale of 0.92 about (100, 50) it is (8, 4), and 92 +
// 8 is 100 again.
Affine ScalingAbout(Vec2 center, float scale) { return {{scale, 0}, {0, scale}, center * (1 - scale)}; }

class Walker {
 public:
  Walker(WalkFor purpose, const CanvasVisitor& visit) : m_purpose(purpose), m_visit(visit) {}

  void WalkFrom(SceneObject& top) const { Walk(top, CanvasParts::Of(top), StateOf(top.Parent())); }

 private:
  // Goes up to the root before it enters anything, so ancestors apply from the top down, just as
  // in Walk.
  CanvasState StateOf(SceneObject* object) const {
    if (!object) return {.clip = {Vec2(0), Screen::Size()}};
    CanvasState state = StateOf(object->Parent());
    Enter(*object, CanvasParts::Of(*object), state);
    return state;
  }

  void Enter(SceneObject& object, const CanvasParts& parts, CanvasState& state) const {
    state.toScreen = state.toScreen * object.LocalToParent();
    if (parts.canvas) {
      state.hidden |= !parts.canvas->IsEnabled();
      state.modal |= parts.canvas->IsModal();
    }
    if (InEffect(parts.group)) {
      state.alpha *= Clamp01(parts.group->Alpha());
      state.blocksRaycasts &= parts.group->BlocksRaycasts();
    }
    if (parts.control && m_purpose == WalkFor::Drawing) {
      state.grey |= !parts.control->IsInteractable();
      const float scale = parts.control->DrawScale();
      if (scale != 1) state.toScreen = state.toScreen * ScalingAbout(object.Rect().LocalBounds().Center(), scale);
    }
    // Comes after the dip, so that when drawing the clip shrinks along with the control.
    if (InEffect(parts.clip)) state.clip = state.clip.Intersection(state.toScreen.Enclose(object.Rect().LocalBounds()));
  }

  // `state` is a copy, so what one child changes does not reach its siblings.
  void Walk(SceneObject& object, const CanvasParts& parts, CanvasState state) const {
    Enter(object, parts, state);
    // Nothing further down can undo these: flags only accumulate and alpha is multiplied by at
    // most 1. So the whole subtree can be left out.
    if (state.hidden || (m_purpose == WalkFor::Drawing ? state.alpha <= 0 : !state.blocksRaycasts)) return;
    if (parts.control || !parts.graphics.empty()) m_visit(object, parts, state);

    for (SceneObject* child : object.Children()) {
      if (!child->IsActiveInHierarchy()) continue;
      const CanvasParts& childParts = CanvasParts::Of(*child);
      if (!childParts.canvas || !childParts.canvas->OverridesSorting()) Walk(*child, childParts, state);
    }
  }

  WalkFor m_purpose;
  const CanvasVisitor& m_visit;
};

}  // namespace

void WalkCanvases(WalkFor purpose, const CanvasVisitor& visit) {
  // Walks share this list, so a visitor must not start another walk.
  auto& [all, sorted] = App::Get<RunningCanvases>();
  sorted.clear();
  for (Canvas* canvas : all) {
    if (canvas->OverridesSorting() || canvas->IsRoot()) sorted.push_back(canvas);
  }
  std::ranges::sort(sorted, LiesUnder);

  const Walker walker(purpose, visit);
  for (Canvas* canvas : sorted) walker.WalkFrom(canvas->Object());
}
