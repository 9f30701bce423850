#pragma once

#include <functional>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/layout.h"

/// A grid of any length that has objects only for the cells in view. It goes on the content of a vertical
/// `ScrollView`, whose height it sets.
class RecyclingGrid final : public LayoutController {
 public:
  /// Takes a cell with `NewCell`, fills it in and returns it; null leaves the place empty.
  using Provider = std::function<SceneObject*(int index, int row, int column)>;

  /// 0 columns takes as many as fit the width.
  RecyclingGrid(int columns, Vec2 cellSize, Vec2 spacing = Vec2(0), Insets padding = {})
      : m_columns(columns), m_cellSize(cellSize), m_spacing(spacing), m_padding(padding) {}

  void AddTemplate(Template cell) { m_templates.push_back(std::move(cell)); }
  void Init(int count, Provider provider);

  /// Unreached: the game never runs this.
  int Count() const { return m_count; }
  void SetCount(int count, bool resetPosition = true);
  /// Asks the provider again for every cell in view.
  void RefreshShownCells();

  /// An active cell of the template of that name, reused when one is spare. Throws when there is no such template.
  SceneObject& NewCell(std::string_view templateName);

  void ApplyLayout() override;

 private:
  struct Cell {
    int index;
    Handle<SceneObject> object;
  };

  int Columns() const;
  void RecycleOutside(int first, int end);
  void Provide(int index, int columns);

  int m_columns;
  Vec2 m_cellSize;
  Vec2 m_spacing;
  Insets m_padding;
  int m_count = 0;
  bool m_providing = false;
  Provider m_provider;
  std::vector<Template> m_templates;
  std::vector<Cell> m_shown;
  std::vector<Handle<SceneObject>> m_spare;
};
