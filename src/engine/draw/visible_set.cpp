/*
 * Walks the scene tree for renderers that overlap a view, then draws them by sorting order.
 * `Gather` starts afresh and descends through `Visit`, which hands a parent with many children to
 * `VisitCrowd`, and that one to `VisitFiled` if the parent has a grid; both return to `Visit` for
 * the children they keep. The entries hold plain pointers, so `Draw` must come before a gathered
 * renderer is destroyed.
 */
#include "engine/draw/visible_set.h"

#include <span>

#include "engine/draw/renderer.h"
#include "engine/scene/scenes.h"

namespace {

/// From this many children on it pays to bring the view into their space, and to fetch them ahead.
constexpr int kCrowd = 8;
constexpr size_t kLookAhead = 16;

// Works in the space of the object's parent. With a view half 5 wide, an object 8 from its centre
// has a gap of 3, and is out of sight if its reach is less. A cull radius of zero means that it is
// never skipped here.
inline bool IsOutOfSight(const SceneObject& object, Vec2 viewCenter, Vec2 viewHalfSize) {
  const Vec2 gap = Magnitudes(object.LocalPosition() - viewCenter) - viewHalfSize;
  return object.CullRadius() > 0 && std::max(gap.x, gap.y) > object.CullReach();
}

}  // namespace

void VisibleSet::Gather(const Bounds& view, LayerMask layers) {
  m_view = view;
  m_layers = layers;
  m_entries.clear();
  m_order.clear();
  Scenes::ForEachRoot([this](const SceneObject& root) {
    if (MayShow(root)) Visit(root, root.LocalToParent());
  });
  std::ranges::sort(m_order);
}

void VisibleSet::Visit(const SceneObject& object, const Affine& toWorld) {
  const Renderer* renderer = object.GetRenderer();
  if (renderer && (LayerBit(object.Layer()) & m_layers) != 0 &&
      toWorld.Enclose(renderer->LocalBounds()).Overlaps(m_view)) {
    // The index is taken before the push below, so it names the entry about to be added. An order
    // of -1 makes the key negative and sorts before 0, while the lower half still reads as the
    // index.
    m_order.push_back(int64_t{renderer->SortingOrder()} << 32 | std::ssize(m_entries));
    m_entries.push_back({renderer, toWorld});
  }
  if (object.ChildCount() >= kCrowd) return VisitCrowd(object, toWorld);
  for (const SceneObject* child : object.Children()) {
    if (MayShow(*child)) Visit(*child, toWorld * child->LocalToParent());
  }
}

void VisibleSet::VisitCrowd(const SceneObject& parent, const Affine& toWorld) {
  // One inverse here lets each child be tested by its local position, without a matrix product.
  // Under rotation the enclosing box only grows, so it may keep too much but loses nothing.
  const Bounds view = toWorld.Inverse().Enclose(m_view);
  if (const Bounds* area = parent.ChildBounds(); area && !area->Overlaps(view)) return;
  if (const ChildGrid* grid = parent.Grid()) return VisitFiled(*grid, view, toWorld);
  const Vec2 center = view.Center();
  const Vec2 halfSize = view.Size() / 2.F;
  const std::span<SceneObject* const> children = parent.Children();
  for (size_t i = 0; i < children.size(); ++i) {
    if (i + kLookAhead < children.size()) children[i + kLookAhead]->Prefetch();
    const SceneObject& child = *children[i];
    if (MayShow(child) && !IsOutOfSight(child, center, halfSize)) Visit(child, toWorld * child.LocalToParent());
  }
}

void VisibleSet::VisitFiled(const ChildGrid& grid, const Bounds& view, const Affine& toWorld) {
  const Vec2 center = view.Center();
  const Vec2 halfSize = view.Size() / 2.F;
  // By index, since the visits below may add children of their own.
  const size_t first = m_inSight.size();
  grid.ForEachNear(view, [&](const SceneObject& child) {
    if (MayShow(child) && !IsOutOfSight(child, center, halfSize)) m_inSight.push_back(&child);
  });
  // The grid keeps no order, and overlapping pieces of one sorting order must keep theirs from frame to frame.
  std::ranges::sort(std::span(m_inSight).subspan(first), {}, &SceneObject::SiblingRank);
  // Nested visits append beyond this end and cut their own part off again, so the range from
  // `first` to `end` stays intact throughout the loop.
  const size_t end = m_inSight.size();
  for (size_t i = first; i < end; ++i) Visit(*m_inSight[i], toWorld * m_inSight[i]->LocalToParent());
  m_inSight.resize(first);
}

void VisibleSet::Draw(Painter& painter) const {
  for (const int64_t key : m_order) {
    const Entry& entry = m_entries[static_cast<uint32_t>(key)];
    RunContained("a renderer", [&] { entry.renderer->Draw(painter, entry.toWorld); });
  }
}
