#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/scene_object.h"

class Painter;

/// The renderers that a camera sees, in the order they are drawn.
class VisibleSet {
 public:
  void Gather(const Bounds& view, LayerMask layers);
  void Draw(Painter& painter) const;

 private:
  struct Entry {
    const Renderer* renderer;
    Affine toWorld;
  };

  void Visit(const SceneObject& object, const Affine& toWorld);
  void VisitCrowd(const SceneObject& parent, const Affine& toWorld);
  void VisitFiled(const ChildGrid& grid, const Bounds& view, const Affine& toWorld);
  bool MayShow(const SceneObject& object) const {
    return object.IsActiveInHierarchy() && (object.LayersWithin() & m_layers) != 0;
  }

  Bounds m_view;
  LayerMask m_layers = 0;
  std::vector<Entry> m_entries;
  /// The sorting order in the upper half and the entry's index in the lower, so that a plain sort is stable.
  std::vector<int64_t> m_order;
  /// The children of filed crowds that are in sight, while they wait to be put in tree order.
  std::vector<const SceneObject*> m_inSight;
};
