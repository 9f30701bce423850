#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/draw/graphics.h"
#include "engine/draw/sprite.h"
#include "engine/draw/texture_cache.h"

class RenderTexture;

/// Gathers a frame's tinted triangles, back to front, into as few draw calls as it can.
///
/// Each shape is a `box` in units of its own, and a `transform` from those to the view. The view is the screen (see
/// `Screen`) except while a camera draws, when it is the world. Null sprites draw nothing.
class Painter {
 public:
  /// A corner of a plain triangle.
  struct Point {
    Vec2 position;
    Color color;
  };

  /// Forgets the last frame and starts a black one. The app needs a graphics device.
  void BeginFrame();
  /// Hands the frame to the device.
  void Submit();
  int DrawCalls() const { return static_cast<int>(m_batches.size()); }
  /// Unreached: the game never runs this.
  int TriangleCount() const { return static_cast<int>(m_indices.size() / 3); }

  // Shapes

  void FillRect(const Bounds& box, const Affine& transform, const Color& color);
  /// Each point forms a triangle with the two before it.
  void FillStrip(std::span<const Point> points, const Affine& transform);

  /// The whole sprite, stretched over `box`.
  void DrawSprite(const Sprite* sprite, const Bounds& box, const Affine& transform, const Color& color = {});
  /// Only `part` of that, in fractions of `box` from its lower left corner: a bar that is partly filled.
  void DrawSpritePart(const Sprite* sprite, const Bounds& box, const Bounds& part, const Affine& transform,
                      const Color& color = {});
  /// Only a wedge about its centre: from `startDegrees` (0 is right, 90 up) through `sweepDegrees`, counter-clockwise
  /// when positive.
  void DrawSpriteWedge(const Sprite* sprite, const Bounds& box, float startDegrees, float sweepDegrees,
                       const Affine& transform, const Color& color = {});
  /// Nine-sliced, with its border at `borderScale` times its size, or smaller where `box` has no room for that.
  void DrawSliced(const Sprite* sprite, const Bounds& box, const Affine& transform, const Color& color = {},
                  float borderScale = 1);
  /// Repeated from the lower left corner of `box`. Tiles out of sight cost nothing.
  void DrawTiled(const Sprite* sprite, const Bounds& box, Vec2 tileSize, const Affine& transform,
                 const Color& color = {});
  void DrawTexture(const RenderTexture& texture, const Bounds& box, const Affine& transform, const Color& color = {});
  /// A picture from the cache, tinted from `bottom` to `top`.
  void DrawSlot(const TextureSlot& slot, const Bounds& box, const Affine& transform, const Color& bottom,
                const Color& top);

  /// Calls `visit(column, row, cell)` for the cells in sight of a grid that starts at the lower left of `box`.
  void ForEachVisibleCell(const Bounds& box, Vec2 cellSize, const Affine& transform, auto&& visit) const {
    const CellRange cells = VisibleCells(box, cellSize, transform);
    const auto corner = [&](int column, int row) { return box.min + Vec2(column, row) * cellSize; };
    for (int row = cells.begin.y; row < cells.end.y; ++row) {
      for (int column = cells.begin.x; column < cells.end.x; ++column) {
        visit(column, row, Bounds{corner(column, row), corner(column + 1, row + 1)});
      }
    }
  }

  // State

  void SetBlend(Blend blend) { m_state.blend = blend; }
  /// Until the matching `PopClip`, nothing is drawn outside `box` (in the view) or the clips before it.
  void PushClip(const Bounds& box);
  void PopClip();
  /// What the clips leave of the view.
  Bounds VisibleBounds() const;

  /// Draws into `target` from now on; null is the screen. This drops the clips and resets the view.
  void SetTarget(RenderTexture* target);
  /// The same for a texture that stands in for the screen, and so counts in its units.
  void SetScreenTarget(RenderTexture& target);
  /// The whole target in the view that `SetTarget` gives it: the screen's units, or a texture's pixels.
  Bounds TargetBounds() const { return {Vec2(0), m_targetSize}; }
  /// `view` maps the space of later shapes to that of `TargetBounds`.
  void SetView(const Affine& view);
  /// Overwrites all that is visible.
  void Clear(const Color& color);

  /// From the view to the target's pixels.
  const Affine& ToPixels() const { return m_toPixels; }
  TextureCache& Cache() { return m_cache; }

 private:
  struct Batch {
    DrawState state;
    size_t firstVertex;
    size_t firstIndex;
  };

  struct CellRange {
    glm::ivec2 begin{0};
    glm::ivec2 end{0};
  };

  CellRange VisibleCells(const Bounds& box, Vec2 cellSize, const Affine& transform) const;
  /// Continues the last batch or starts one, and gives the index of the next vertex in it.
  int BatchFor(Texture* texture);
  void AddQuad(const TextureSlot& slot, const Bounds& part, const Bounds& box, const Affine& toPixels, Rgba bottom,
               Rgba top);
  /// Stretches `part` of a sprite over `box`.
  void AddSpritePart(const Sprite::Level& level, const Bounds& part, const Bounds& box, const Affine& toPixels,
                     Rgba color);
  const TextureSlot& White();

  TextureCache m_cache;
  std::vector<Vertex> m_vertices;
  std::vector<int> m_indices;
  std::vector<Batch> m_batches;
  /// The render textures that this frame uses, whatever becomes of their owners.
  std::vector<std::shared_ptr<Texture>> m_retained;
  std::vector<PixelRect> m_outerClips;
  DrawState m_state;
  Vec2 m_targetSize{0};
  Affine m_targetToPixels;
  Affine m_toPixels;
};
