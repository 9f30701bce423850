#pragma once

#include "engine/core/color.h"
#include "engine/core/list.h"
#include "engine/draw/renderer.h"

class Sprite;

/// A grid of tiles centred on its object. A tile is a sprite that fills its cell; only the cells in sight cost time.
/// Cells count from the lower left, and one that does not exist throws.
class Tilemap final : public Renderer {
 public:
  Tilemap(int columns, int rows, Vec2 cellSize, const Sprite* tile = nullptr);

  int Columns() const { return m_columns; }
  int Rows() const { return m_tiles.Count() / m_columns; }
  const Sprite* Tile(int column, int row) const { return m_tiles[IndexOf(column, row)]; }
  /// Unreached: the game never runs this.
  void SetTile(int column, int row, const Sprite* tile) { m_tiles[IndexOf(column, row)] = tile; }
  /// Every cell that holds `from` gets `to`.
  void SwapTile(const Sprite* from, const Sprite* to) { std::ranges::replace(m_tiles, from, to); }
  /// Unreached: the game never runs this.
  void SetColor(const Color& color) { m_color = color; }

  void Draw(Painter& painter, const Affine& toWorld) const override;

 private:
  int IndexOf(int column, int row) const { return column >= 0 && column < m_columns ? row * m_columns + column : -1; }

  int m_columns;
  Vec2 m_cellSize;
  List<const Sprite*> m_tiles;
  Color m_color;
};
