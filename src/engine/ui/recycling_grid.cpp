/*
 * Keeps objects for the rows in view and reuses them as the content moves. `ApplyLayout` sizes the
 * content for all cells, works out the visible index range, moves cells outside it to the spares,
 * asks the provider for the missing ones and places what is shown. The provider gets its objects
 * from `NewCell`, which prefers a spare of the same name to a new instance.
 */
#include "engine/ui/recycling_grid.h"

#include <stdexcept>

#include "engine/scene/scene_object.h"
#include "engine/ui/scroll_view.h"

void RecyclingGrid::Init(int count, Provider provider) {
  // The provider has to be in place first, as `SetCount` already asks it for cells.
  m_provider = std::move(provider);
  SetCount(count);
}

void RecyclingGrid::SetCount(int count, bool resetPosition) {
  m_count = std::max(count, 0);
  RefreshShownCells();
  auto* view = Object().FindInParents<ScrollView>();
  if (view && resetPosition) view->SetNormalizedPosition(1);
}

void RecyclingGrid::RefreshShownCells() {
  // The empty range turns every shown cell into a spare, so the layout has to ask for each one
  // anew.
  RecycleOutside(0, 0);
  ApplyLayout();
}

SceneObject& RecyclingGrid::NewCell(std::string_view templateName) {
  const auto spare =
      std::ranges::find_if(m_spare, [&](const auto& cell) { return cell && cell->Name() == templateName; });
  if (spare != m_spare.end()) {
    SceneObject& cell = **spare;
    m_spare.erase(spare);
    cell.SetActive(true);
    return cell;
  }
  const auto recipe = std::ranges::find(m_templates, templateName, &Template::name);
  if (recipe == m_templates.end())
    throw std::logic_error(Object().Path() + " has no cell " + std::string(templateName));
  return recipe->Instantiate(Object());
}

int RecyclingGrid::Columns() const {
  const float width = Inset(Object().Rect().LocalBounds(), m_padding).Size().x;
  return m_columns > 0 ? m_columns : ColumnsThatFit(width, m_cellSize.x, m_spacing.x);
}

void RecyclingGrid::ApplyLayout() {
  // A provider may set off a layout itself; without this guard that would start a second pass
  // inside the loop that is filling `m_shown`.
  if (!m_provider || m_providing) return;
  const int columns = Columns();
  const Vec2 step = m_cellSize + m_spacing;
  // Rows round up: 10 cells in 4 columns give 13 / 4 = 3. The last gap is taken off, and the lower
  // bound of 0 keeps an empty grid from a negative size.
  const Vec2 size = glm::max(Vec2(columns, (m_count + columns - 1) / columns) * step - m_spacing, 0.F);
  RectTransform& rect = Object().Rect();
  rect.SetSize({rect.Size().x, size.y + m_padding.top + m_padding.bottom});

  const Vec2 topLeft = Inset(rect.LocalBounds(), m_padding).At(Anchor::kTop) - Vec2(size.x / 2, 0);
  const Bounds view = Object().LocalToParent().Inverse().Enclose(Object().Parent()->Rect().LocalBounds());
  // Rows count downwards while y points up. With 4 columns, a step of 100 and the top at 0, a view
  // from y = -50 to -250 touches rows 0 to 2, so `first` is 0 and `end` is 12.
  const auto rowAt = [&](float y) { return static_cast<int>(std::floor((topLeft.y - y) / step.y)); };
  const int first = std::max(rowAt(view.max.y) * columns, 0);
  const int end = std::min((rowAt(view.min.y) + 1) * columns, m_count);

  RecycleOutside(first, end);
  for (int index = first; index < end; ++index) {
    // A place that the provider left empty is in `m_shown` too, so it counts as present.
    if (std::ranges::count(m_shown, index, &Cell::index) == 0) Provide(index, columns);
  }
  for (const auto& [index, object] : m_shown) {
    if (!object) continue;
    // Index 5 in 4 columns is column 1 of row 1. The pivot's share of the size is added below,
    // since a position refers to the pivot.
    const Vec2 bottomLeft = topLeft + Vec2(index % columns, -(index / columns)) * step - Vec2(0, m_cellSize.y);
    object->Rect().SetSize(m_cellSize);
    object->SetLocalPosition(bottomLeft + m_cellSize * object->Rect().Pivot());
  }
}

void RecyclingGrid::RecycleOutside(int first, int end) {
  // The list is settled first, since a cell that is switched off may refresh the grid.
  std::vector<Handle<SceneObject>> leaving;
  std::erase_if(m_shown, [&](const Cell& cell) {
    const bool outside = cell.index < first || cell.index >= end;
    if (outside && cell.object) leaving.push_back(cell.object);
    return outside;
  });
  for (const Handle<SceneObject>& object : leaving) {
    object->SetActive(false);
    m_spare.push_back(object);
  }
}

void RecyclingGrid::Provide(int index, int columns) {
  // A provider that fails leaves its place empty, and is not asked again each frame.
  SceneObject* cell = nullptr;
  m_providing = true;
  RunContained("a grid's cell provider", [&] { cell = m_provider(index, index / columns, index % columns); });
  m_providing = false;
  m_shown.push_back({index, cell});
  if (!cell) return;
  // The size comes before the rebuild, so that the cell's own layout works with its final size.
  cell->Rect().SetSize(m_cellSize);
  RebuildLayout(*cell);
}
