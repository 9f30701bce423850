/*
 * Stores a grid of sprites as one list, row after row, and draws the cells that the painter finds
 * in view.
 */
#include "engine/draw/tilemap.h"

#include "engine/draw/painter.h"

Tilemap::Tilemap(int columns, int rows, Vec2 cellSize, const Sprite* tile)
    : m_columns(std::max(columns, 1)),
      m_cellSize(cellSize),
      m_tiles(static_cast<size_t>(m_columns * std::max(rows, 1)), tile) {
  // Half the grid's size goes each way from the centre: 4 by 2 unit cells span -2 to 2 and -1 to
  // 1.
  SetLocalBounds(Bounds::Around(Vec2(0), Vec2(Columns(), Rows()) * cellSize / 2.F));
}

void Tilemap::Draw(Painter& painter, const Affine& toWorld) const {
  painter.ForEachVisibleCell(LocalBounds(), m_cellSize, toWorld, [&](int column, int row, const Bounds& cell) {
    // Rounding may let the range reach one cell too far.
    if (column < Columns() && row < Rows()) painter.DrawSprite(Tile(column, row), cell, toWorld, m_color);
  });
}
