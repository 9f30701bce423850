/*
 * Measures and places canvas children from the leaves up. `UpdateLayouts` starts at the root
 * canvases, and `RebuildLayout` handles an object's children before its own controllers, so a
 * group measures children that have already been fitted. A group goes over its items to measure
 * the content, lets `Room` fit its own rectangle, then goes over them again to place them.
 */
#include "engine/ui/layout.h"

#include "engine/app/app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"

RectTransform* LayoutGroup::NextItem(int& index) const {
  while (index < Object().ChildCount()) {
    // The index moves on before the tests, so the next call resumes after this child.
    SceneObject& child = Object().Child(index++);
    if (child.IsActive() && child.FindRect() && !InEffect(CanvasParts::Of(child).ignoreLayout)) return child.FindRect();
  }
  return nullptr;
}

Vec2 LayoutGroup::SizeOf(const RectTransform& item) const {
  return useChildScale ? item.Size() * glm::abs(item.Object().LocalScale()) : item.Size();
}

Bounds LayoutGroup::Room(Vec2 contentSize) {
  RectTransform& rect = Object().Rect();
  Vec2 size = rect.Size();
  if (FitsWidth(fit)) size.x = contentSize.x + padding.left + padding.right;
  if (FitsHeight(fit)) size.y = contentSize.y + padding.top + padding.bottom;
  rect.SetSize(size);
  return Inset(rect.LocalBounds(), padding);
}

Bounds LayoutGroup::Aligned(Vec2 size, const Bounds& room) const {
  // Alignment is the share of the spare room left before the content: a width of 100 in 300 at 0.5
  // starts 100 in. Content larger than the room makes the spare negative and sticks out.
  const Vec2 min = room.min + (room.Size() - size) * alignment;
  return {min, min + size};
}

void LayoutGroup::PlaceIn(RectTransform& item, const Bounds& cell) const {
  item.Object().SetLocalPosition(Aligned(SizeOf(item), cell).At(item.Pivot()));
}

void LineLayout::ShareWidth() {
  float shares = 0;
  // A row has one share per child, a column a single one. Three children in a row 320 wide with a
  // spacing of 10 get (320 - 20) / 3 = 100 each.
  ForEachItem([&](RectTransform& /*item*/) { shares = m_axis == 0 ? shares + 1 : 1; });
  const float width = Inset(Object().Rect().LocalBounds(), padding).Size().x - spacing * (shares - 1);
  ForEachItem([&](RectTransform& item) { item.SetSize({std::max(width / shares, 0.F), item.Size().y}); });
}

void LineLayout::ApplyLayout() {
  // Comes first, since the measuring below must see the new widths.
  if (controlChildWidth) ShareWidth();

  const int across = 1 - m_axis;
  Vec2 content(0);
  float gap = 0;
  ForEachItem([&](RectTransform& item) {
    content[m_axis] += std::exchange(gap, spacing) + SizeOf(item)[m_axis];
    content[across] = std::max(content[across], SizeOf(item)[across]);
  });

  const Bounds line = Aligned(content, Room(content));
  float taken = 0;
  ForEachItem([&](RectTransform& item) {
    const float length = SizeOf(item)[m_axis];
    Bounds cell = line;
    // Since y points up, a column counts down from the top: with the top at 200, a first child 50
    // high takes 150 to 200.
    cell.min[m_axis] = m_axis == 0 ? line.min.x + taken : line.max.y - taken - length;
    cell.max[m_axis] = cell.min[m_axis] + length;
    PlaceIn(item, cell);
    taken += length + spacing;
  });
}

int ColumnsThatFit(float width, float cellWidth, float spacing) {
  constexpr float kRoundingSlack = 0.01F;
  // Since n cells have only n - 1 gaps, one spacing is added to the width: 320 with cells of 100
  // and gaps of 10 gives 330 / 110 = 3. The slack keeps a width a hair under 320 from losing a
  // column.
  return std::max(1, static_cast<int>((width + spacing + kRoundingSlack) / std::max(cellWidth + spacing, 1.F)));
}

void GridLayout::ApplyLayout() {
  int count = 0;
  Vec2 cell(0);
  ForEachItem([&](RectTransform& item) {
    ++count;
    cell = glm::max(cell, SizeOf(item));
  });

  const float width = Inset(Object().Rect().LocalBounds(), padding).Size().x;
  const int perRow = columns > 0 ? columns : ColumnsThatFit(width, cell.x, spacing.x);
  const Vec2 step = cell + spacing;
  // Rows round up: 7 items at 3 per row make (7 + 2) / 3 = 3. An empty grid would come out as
  // minus the spacing, hence the floor of 0.
  const Vec2 content = glm::max(Vec2(std::min(perRow, count), (count + perRow - 1) / perRow) * step - spacing, 0.F);
  const Bounds grid = Aligned(content, Room(content));

  int index = 0;
  ForEachItem([&](RectTransform& item) {
    const int row = index / perRow;
    // Of 7 items at 3 per row, the last row misses 2, so an alignment of 0.5 indents it by one
    // column. Rows before the last come out at 0 or less and are held at 0.
    const int missing = std::max(std::min(perRow, count) - (count - row * perRow), 0);
    const float indent = alignShortRows ? static_cast<float>(missing) * alignment.x : 0;
    // Despite its name this is the cell's top left corner; the next line takes off the height to
    // get the lower one.
    const Vec2 min = grid.At(Anchor::kTopLeft) + Vec2(static_cast<float>(index % perRow) + indent, -row) * step;
    PlaceIn(item, {min - Vec2(0, cell.y), min + Vec2(cell.x, 0)});
    ++index;
  });
}

// By index throughout, since a controller may add children or components, or show a canvas.

void RebuildLayout(SceneObject& object) {
  const auto& children = object.Children();
  for (int i = 0; i < children.Count(); ++i) {
    if (children[i]->IsActive()) RebuildLayout(*children[i]);
  }
  const auto& layouts = CanvasParts::Of(object).layouts;
  for (size_t i = 0; i < layouts.size(); ++i) {
    if (layouts[i]->IsEnabled()) RunContained("a layout", [&] { layouts[i]->ApplyLayout(); });
  }
}

void UpdateLayouts() {
  const List<Canvas*>& canvases = App::Get<RunningCanvases>().all;
  for (int i = 0; i < canvases.Count(); ++i) {
    if (canvases[i]->IsRoot()) RebuildLayout(canvases[i]->Object());
  }
}
