/*
 * Turns a child's local position and cull reach into a cell key and moves the child between member
 * lists when that key changes. The child stores its own key, which has to match the list that
 * holds it. Searches use the same cell arithmetic to choose which cells to read.
 */
#include "engine/scene/child_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"

namespace {

/// Far enough for any arena, and small enough that cell arithmetic cannot overflow.
constexpr float kFarthestCell = 1 << 30;

bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

void ChildGrid::Refile(SceneObject& child) { MoveTo(child, child.IsActiveInHierarchy() ? CellOf(child) : kNoCell); }

void ChildGrid::MoveTo(SceneObject& child, Cell cell) {
  if (cell == child.m_gridCell) return;
  if (child.m_gridCell != kNoCell) {
    // The last member fills the gap, so nothing shifts but order is lost.
    Members& members = MembersOf(child.m_gridCell);
    *std::ranges::find(members, &child) = members.back();
    members.pop_back();
  }
  if (cell != kNoCell) MembersOf(cell).push_back(&child);
  child.m_gridCell = cell;
}

ChildGrid::Members& ChildGrid::MembersOf(Cell cell) { return cell == kWideCell ? m_wide : m_cells[cell]; }

ChildGrid::Cell ChildGrid::CellOf(const SceneObject& child) const {
  // Culling never rules out a child of no promised reach, nor one at no real place.
  const float reach = child.CullReach();
  const Vec2 place = child.LocalPosition();
  // The negated test also sends a NaN reach to the wide list. With cells of 100, a reach of 50 is
  // filed by place and 51 is not.
  if (!(reach > 0 && reach <= m_cellSize / 2) || !IsFinite(place)) return kWideCell;
  const CellPoint point = PointOf(place);
  return CellAt(point.x, point.y);
}

ChildGrid::CellPoint ChildGrid::PointOf(Vec2 place) const {
  // Rounding down keeps cells even across zero: with cells of 100, -30 falls in cell -1, not 0.
  const Vec2 cell = glm::clamp(glm::floor(place / m_cellSize), Vec2(-kFarthestCell), Vec2(kFarthestCell));
  return {static_cast<int64_t>(cell.x), static_cast<int64_t>(cell.y)};
}

ChildGrid::CellRange ChildGrid::RangeAround(const Bounds& area) const {
  constexpr auto kEdge = static_cast<int64_t>(kFarthestCell) + 1;
  if (!IsFinite(area.min) || !IsFinite(area.max)) return {{-kEdge, -kEdge}, {kEdge, kEdge}};
  const CellPoint min = PointOf(area.min);
  const CellPoint max = PointOf(area.max);
  return {{min.x - 1, min.y - 1}, {max.x + 1, max.y + 1}};
}

bool ChildGrid::CellRange::Contains(Cell cell) const {
  const int64_t x = cell >> 32;
  // The narrowing cast brings back the sign that CellAt masked off: a y of -1 is stored as
  // 0xFFFFFFFF.
  const int64_t y = static_cast<int32_t>(cell & 0xFFFFFFFF);
  return x >= min.x && x <= max.x && y >= min.y && y <= max.y;
}
