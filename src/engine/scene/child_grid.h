#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/geometry.h"

class SceneObject;

/// Files the active children of a crowd by their place in its space, in square cells, so that a look at one area
/// reads only the children near it rather than all of them. The crowd keeps it up to date as children move, scale,
/// (de)activate, join and leave.
class ChildGrid {
 public:
  /// Where a child is filed.
  using Cell = int64_t;
  /// The child is not filed.
  static constexpr Cell kNoCell = INT64_MIN;

  /// A child that reaches farther than half a cell from its origin, or promises nothing, is kept aside and always
  /// looked at.
  explicit ChildGrid(float cellSize) : m_cellSize(cellSize) {}
  ChildGrid(const ChildGrid&) = delete;
  ChildGrid& operator=(const ChildGrid&) = delete;

  /// Files `child` where it stands now, or takes it out while it is inactive.
  void Refile(SceneObject& child);
  /// For a child that leaves.
  void Remove(SceneObject& child) { MoveTo(child, kNoCell); }

  /// Calls `visit` for every filed child that may draw into `area`, in no particular order, and for some others.
  template <class Visit>
  void ForEachNear(const Bounds& area, const Visit& visit) const {
    for (const SceneObject* child : m_wide) visit(*child);
    const CellRange range = RangeAround(area);
    if (range.Count() > std::ssize(m_cells)) {
      for (const auto& [cell, children] : m_cells) {
        if (range.Contains(cell)) VisitAll(children, visit);
      }
      return;
    }
    for (int64_t x = range.min.x; x <= range.max.x; ++x) {
      for (int64_t y = range.min.y; y <= range.max.y; ++y) {
        if (const auto found = m_cells.find(CellAt(x, y)); found != m_cells.end()) VisitAll(found->second, visit);
      }
    }
  }

 private:
  using Members = std::vector<SceneObject*>;
  struct CellPoint {
    int64_t x = 0;
    int64_t y = 0;
  };
  struct CellRange {
    CellPoint min;
    CellPoint max;

    int64_t Count() const { return (max.x - min.x + 1) * (max.y - min.y + 1); }
    bool Contains(Cell cell) const;
  };

  /// A cell apart: the children that reach too far to be filed by place.
  static constexpr Cell kWideCell = INT64_MAX;

  void MoveTo(SceneObject& child, Cell cell);
  Cell CellOf(const SceneObject& child) const;
  CellPoint PointOf(Vec2 place) const;
  static Cell CellAt(int64_t x, int64_t y) { return x * (int64_t{1} << 32) + (y & 0xFFFFFFFF); }
  /// The cells of every child that reaches at most half a cell into `area`, with a cell to spare on each side.
  CellRange RangeAround(const Bounds& area) const;
  Members& MembersOf(Cell cell);

  template <class Visit>
  static void VisitAll(const Members& children, const Visit& visit) {
    for (const SceneObject* child : children) visit(*child);
  }

  float m_cellSize;
  /// Cells are made on first use and kept when they empty, so that children moving about do not allocate.
  std::unordered_map<Cell, Members> m_cells;
  Members m_wide;
};
