#pragma once

#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"

/// Sizes or places its own rectangle or its children's. While it is shown it runs every frame after the late updates,
/// after the controllers below it and before the `LayoutGroup` beside it.
class LayoutController : public Component {
 public:
  virtual void ApplyLayout() = 0;
};

/// Keeps its object out of the parent's layout group.
class IgnoreLayout final : public Component {};

/// Whether a layout group sizes its own rectangle to its content. The pivot stays where it is.
enum class Fit { None, Width, Height, Both };
constexpr bool FitsWidth(Fit fit) { return fit == Fit::Width || fit == Fit::Both; }
constexpr bool FitsHeight(Fit fit) { return fit == Fit::Height || fit == Fit::Both; }

/// Places the active children in order, the first at the left or the top. They keep their own sizes.
class LayoutGroup : public LayoutController {
 public:
  Insets padding;
  /// Where the content sits in the rectangle, and a child in its line or cell.
  Vec2 alignment = Anchor::kCenter;
  Fit fit = Fit::None;
  /// Whether a scaled child takes its scaled size. Off, so that a child may pulse without pushing the others.
  bool useChildScale = false;

 protected:
  /// Calls `visit` with the rectangle of each child that is laid out.
  void ForEachItem(auto&& visit) const {
    for (int index = 0; RectTransform* item = NextItem(index);) visit(*item);
  }
  Vec2 SizeOf(const RectTransform& item) const;
  /// Fits the own rectangle to content of that size, and gives the room within the padding.
  Bounds Room(Vec2 contentSize);
  /// A box of that size, aligned within `room`.
  Bounds Aligned(Vec2 size, const Bounds& room) const;
  void PlaceIn(RectTransform& item, const Bounds& cell) const;

 private:
  RectTransform* NextItem(int& index) const;
};

/// What a row and a column have in common.
class LineLayout : public LayoutGroup {
 public:
  float spacing;
  /// When on, the children of a row share its width equally, and those of a column take all of it.
  bool controlChildWidth = false;

  void ApplyLayout() override;

 protected:
  LineLayout(int axis, float gap) : spacing(gap), m_axis(axis) {}

 private:
  void ShareWidth();

  int m_axis;
};

/// Left to right:  `bar.Add<RowLayout>(20).alignment = Anchor::kLeft;`
class RowLayout final : public LineLayout {
 public:
  explicit RowLayout(float gap = 0) : LineLayout(0, gap) {}
};

/// Top to bottom.
class ColumnLayout final : public LineLayout {
 public:
  explicit ColumnLayout(float gap = 0) : LineLayout(1, gap) {}
};

/// Rows of equal cells, each as large as the largest child.
class GridLayout final : public LayoutGroup {
 public:
  explicit GridLayout(int columnCount = 0, Vec2 gap = Vec2(0)) : columns(columnCount), spacing(gap) {}

  /// 0 takes as many as fit the width.
  int columns;
  Vec2 spacing;
  /// Whether rows that are not full are aligned by themselves, rather than starting in the first column.
  bool alignShortRows = false;

  void ApplyLayout() override;
};

/// How many cells fit side by side; at least one.
int ColumnsThatFit(float width, float cellWidth, float spacing);

/// Lays out `object` and the active objects below it now, even while it is hidden.
void RebuildLayout(SceneObject& object);
/// Lays out everything that is shown.
void UpdateLayouts();
