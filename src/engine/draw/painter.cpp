/*
 * Collects a frame's drawing as vertices, indices and batches, which Submit then hands to the
 * graphics device in the order they were begun. BeginFrame empties the lists and must come first.
 * Shapes and pictures are turned into pixels by m_toPixels, which SetTarget and SetView set, and
 * BatchFor opens a new batch whenever the target, texture, blend or clip differs from the last
 * batch's. Textures of render targets are retained until the next BeginFrame, as batches point to
 * them without owning them.
 */
#include "engine/draw/painter.h"

#include <array>
#include <utility>

#include "engine/app/app.h"
#include "engine/app/screen.h"
#include "engine/core/number_text.h"
#include "engine/draw/render_texture.h"

namespace {

constexpr Bounds kWhole{{0, 0}, {1, 1}};

/// Like `Bounds::At`, but exact at the edges, so that neighbouring tiles leave no crack.
Vec2 PointOf(const Bounds& box, Vec2 fraction) { return box.min * (1.F - fraction) + box.max * fraction; }
Vec2 FractionOf(const Bounds& box, Vec2 point) { return (point - box.min) / box.Size(); }

/// The pixels that one unit covers along the longer axis, when a unit is stretched by `stretch`.
float PixelsPerUnit(const Affine& toPixels, Vec2 stretch) {
  return std::sqrt(std::max(SquaredLength(toPixels.xAxis * stretch.x), SquaredLength(toPixels.yAxis * stretch.y)));
}

/// A convex outline, with room for a rectangle that was cut twice.
struct Polygon {
  // Each cut of a convex outline adds at most one corner, so a rectangle cut twice has at most 6.
  std::array<Vec2, 8> corners;
  size_t count = 0;

  /// What lies to the left of the line through `point` along `direction`.
  Polygon LeftOf(Vec2 point, Vec2 direction) const {
    const auto side = [&](Vec2 p) { return direction.x * (p.y - point.y) - direction.y * (p.x - point.x); };
    Polygon kept;
    for (size_t i = 0; i < count; ++i) {
      const Vec2 from = corners[i];
      const Vec2 to = corners[(i + 1) % count];
      if (side(from) >= 0) kept.corners.at(kept.count++) = from;
      // Adds the point where an edge crosses the line: with sides of 3 and -1 it lies 3/4 of the
      // way along. A corner right on the line makes the product 0, so it is not added twice.
      if (side(from) * side(to) < 0)
        kept.corners.at(kept.count++) = Lerp(from, to, side(from) / (side(from) - side(to)));
    }
    return kept;
  }
};

}  // namespace

void Painter::BeginFrame() {
  m_vertices.clear();
  m_indices.clear();
  m_batches.clear();
  m_retained.clear();
  m_cache.BeginFrame();
  SetTarget(nullptr);
  Clear(Color::Black());
}

void Painter::Submit() {
  for (size_t i = 0; i < m_batches.size(); ++i) {
    const Batch& batch = m_batches[i];
    // A batch ends where the next one begins; for the last, an empty batch at the end of the lists
    // takes that place.
    const Batch next = i + 1 < m_batches.size() ? m_batches[i + 1] : Batch{{}, m_vertices.size(), m_indices.size()};
    App::Devices().graphics->Draw(
        batch.state, std::span(m_vertices).subspan(batch.firstVertex, next.firstVertex - batch.firstVertex),
        std::span(m_indices).subspan(batch.firstIndex, next.firstIndex - batch.firstIndex));
  }
}

// Gives the index that the next vertex will have within its batch, so it must be called before the
// vertices are added. With 108 vertices and a batch begun at 100, that is 8. Only the last batch
// is ever extended, which keeps the drawing order.
int Painter::BatchFor(Texture* texture) {
  m_state.texture = texture;
  if (m_batches.empty() || m_batches.back().state != m_state) {
    m_batches.push_back({m_state, m_vertices.size(), m_indices.size()});
  }
  return static_cast<int>(m_vertices.size() - m_batches.back().firstVertex);
}

void Painter::AddQuad(const TextureSlot& slot, const Bounds& part, const Bounds& box, const Affine& toPixels,
                      Rgba bottom, Rgba top) {
  const int first = BatchFor(slot.texture);
  const Vec2 uvMin = slot.Uv(part.min);
  const Vec2 uvMax = slot.Uv(part.max);
  m_vertices.insert(m_vertices.end(), {{toPixels.Point(box.min), bottom, uvMin},
                                       {toPixels.Point({box.max.x, box.min.y}), bottom, {uvMax.x, uvMin.y}},
                                       {toPixels.Point(box.max), top, uvMax},
                                       {toPixels.Point({box.min.x, box.max.y}), top, {uvMin.x, uvMax.y}}});
  m_indices.insert(m_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Painter::AddSpritePart(const Sprite::Level& level, const Bounds& part, const Bounds& box, const Affine& toPixels,
                            Rgba color) {
  // The slot holds only the level's area of the sprite, so part and box are narrowed to it
  // together. With an area from 0.2 to 0.8 and a part from 0 to 0.5 across, 0.2 to 0.5 is left:
  // half the slot, drawn from 40% of the box to its right edge.
  const Bounds inked{glm::max(part.min, level.area.min), glm::min(part.max, level.area.max)};
  if (!level.slot.texture || inked.min.x >= inked.max.x || inked.min.y >= inked.max.y) return;
  AddQuad(level.slot, {FractionOf(level.area, inked.min), FractionOf(level.area, inked.max)},
          {PointOf(box, FractionOf(part, inked.min)), PointOf(box, FractionOf(part, inked.max))}, toPixels, color,
          color);
}

const TextureSlot& Painter::White() { return m_cache.White(m_state.texture); }

void Painter::FillRect(const Bounds& box, const Affine& transform, const Color& color) {
  DrawSlot(White(), box, transform, color, color);
}

void Painter::FillStrip(std::span<const Point> points, const Affine& transform) {
  if (points.size() < 3) return;
  const Affine toPixels = m_toPixels * transform;
  const TextureSlot& white = White();
  const int first = BatchFor(white.texture);
  for (const Point& point : points) {
    m_vertices.push_back({toPixels.Point(point.position), Rgba::From(point.color), white.Uv(kWhole.Center())});
  }
  for (int last = first + 2; last < first + std::ssize(points); ++last) {
    m_indices.insert(m_indices.end(), {last - 2, last - 1, last});
  }
}

void Painter::DrawSlot(const TextureSlot& slot, const Bounds& box, const Affine& transform, const Color& bottom,
                       const Color& top) {
  AddQuad(slot, kWhole, box, m_toPixels * transform, Rgba::From(bottom), Rgba::From(top));
}

void Painter::DrawSprite(const Sprite* sprite, const Bounds& box, const Affine& transform, const Color& color) {
  DrawSpritePart(sprite, box, kWhole, transform, color);
}

void Painter::DrawSpritePart(const Sprite* sprite, const Bounds& box, const Bounds& part, const Affine& transform,
                             const Color& color) {
  if (!sprite) return;
  const Affine toPixels = m_toPixels * transform;
  // Chosen by the pixels that a unit of the sprite ends up covering: a sprite 2 wide in a box 4
  // wide, at 100 pixels per unit, asks for 200.
  const Sprite::Level& level = sprite->LevelFor(PixelsPerUnit(toPixels, box.Size() / sprite->Size()), m_cache);
  AddSpritePart(level, part, {PointOf(box, part.min), PointOf(box, part.max)}, toPixels, Rgba::From(color));
}

void Painter::DrawSpriteWedge(const Sprite* sprite, const Bounds& box, float startDegrees, float sweepDegrees,
                              const Affine& transform, const Color& color) {
  if (!sprite) return;
  const Affine toPixels = m_toPixels * transform;
  const Sprite::Level& level = sprite->LevelFor(PixelsPerUnit(toPixels, box.Size() / sprite->Size()), m_cache);
  if (!level.slot.texture) return;

  const Bounds& area = level.area;
  const Polygon inked{{area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}}, 4};
  // A negative sweep is turned round: 90 swept by -90 becomes 0 swept by 90.
  const float start = std::min(startDegrees, startDegrees + sweepDegrees);
  const float half = std::min(std::abs(sweepDegrees), 360.F) / 2;
  if (half == 0) return;
  // In two halves, each of which is convex.
  for (const float from : {start, start + half}) {
    // The first cut keeps the half turn after `from`, the second the half turn before the end, and
    // the wedge is what both keep. This holds only up to 180 degrees, hence the halves. The cuts
    // are made in the sprite's unit square, so angles stretch with a box that is not square.
    const Polygon piece =
        inked.LeftOf(kWhole.Center(), Direction(from)).LeftOf(kWhole.Center(), -Direction(from + half));
    if (piece.count < 3) continue;
    const int first = BatchFor(level.slot.texture);
    for (const Vec2 corner : std::span(piece.corners).first(piece.count)) {
      m_vertices.push_back(
          {toPixels.Point(box.At(corner)), Rgba::From(color), level.slot.Uv(FractionOf(area, corner))});
    }
    for (int last = first + 2; last < first + static_cast<int>(piece.count); ++last) {
      m_indices.insert(m_indices.end(), {first, last - 1, last});
    }
  }
}

void Painter::DrawSliced(const Sprite* sprite, const Bounds& box, const Affine& transform, const Color& color,
                         float borderScale) {
  if (!sprite || !sprite->IsSliced()) return DrawSprite(sprite, box, transform, color);
  if (box.Size().x <= 0 || box.Size().y <= 0) return;
  const Vec2 low{sprite->Border().left, sprite->Border().bottom};
  const Vec2 high{sprite->Border().right, sprite->Border().top};
  // Both axes shrink alike, so that round corners stay round.
  const Vec2 room = box.Size() / glm::max(low + high, Vec2(1e-6F));
  // With borders of 10 and 10 in a box 12 wide, room.x is 0.6, so at a border scale of 1 both
  // shrink to 6 and the middle vanishes.
  const float scale = std::min({borderScale, room.x, room.y});

  const Affine toPixels = m_toPixels * transform;
  const Sprite::Level& level = sprite->LevelFor(PixelsPerUnit(toPixels, Vec2(scale)), m_cache);
  // The same four lines, first as fractions of the sprite and then as places in the box. A part
  // without width or height in the sprite, as where a border is 0, is dropped by AddSpritePart.
  const Vec2 cuts[] = {Vec2(0), low / sprite->Size(), 1.F - high / sprite->Size(), Vec2(1)};
  const Vec2 edges[] = {box.min, box.min + low * scale, box.max - high * scale, box.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      AddSpritePart(level, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                    {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}}, toPixels, Rgba::From(color));
    }
  }
}

void Painter::DrawTiled(const Sprite* sprite, const Bounds& box, Vec2 tileSize, const Affine& transform,
                        const Color& color) {
  ForEachVisibleCell(box, tileSize, transform, [&](int /*column*/, int /*row*/, const Bounds& cell) {
    // The last column and row may be cut short.
    const Vec2 part = glm::min((box.max - cell.min) / tileSize, Vec2(1));
    DrawSpritePart(sprite, cell, {Vec2(0), part}, transform, color);
  });
}

Painter::CellRange Painter::VisibleCells(const Bounds& box, Vec2 cellSize, const Affine& transform) const {
  if (!(cellSize.x > 0 && cellSize.y > 0)) return {};
  const Bounds visible = transform.Inverse().Enclose(VisibleBounds());
  const Vec2 first = (glm::max(visible.min, box.min) - box.min) / cellSize;
  const Vec2 last = (glm::min(visible.max, box.max) - box.min) / cellSize;
  // Rounded outwards, so that cells partly in view count: 2.3 to 4.1 becomes 2 to 5.
  return {{FloorToInt(first.x), FloorToInt(first.y)}, {CeilToInt(last.x), CeilToInt(last.y)}};
}

void Painter::DrawTexture(const RenderTexture& texture, const Bounds& box, const Affine& transform,
                          const Color& color) {
  // There may be no device texture before SetTarget makes one, and a target cannot be sampled
  // while it is being drawn to.
  if (!texture.m_texture || texture.m_texture.get() == m_state.target) return;
  m_retained.push_back(texture.m_texture);
  DrawSlot({texture.m_texture.get(), Vec2(0), Vec2(1)}, box, transform, color, color);
}

void Painter::PushClip(const Bounds& box) {
  const PixelRect outer = m_outerClips.emplace_back(m_state.clip);
  const Bounds pixels = m_toPixels.Enclose(box);
  const auto snapped = [&](Vec2 point) {
    // Clamping to the outer clip means that a nested clip can only shrink it; a box wholly outside
    // leaves a clip of no size.
    return glm::clamp(PixelPoint(RoundToInt(point.x), RoundToInt(point.y)), outer.corner, outer.corner + outer.size);
  };
  m_state.clip = {snapped(pixels.min), snapped(pixels.max) - snapped(pixels.min)};
}

void Painter::PopClip() {
  // SetTarget drops the outer clips, so a pop whose push came before it may find none, and then
  // leaves the clip alone.
  if (m_outerClips.empty()) return;
  m_state.clip = m_outerClips.back();
  m_outerClips.pop_back();
}

Bounds Painter::VisibleBounds() const {
  return m_toPixels.Inverse().Enclose({m_state.clip.corner, m_state.clip.corner + m_state.clip.size});
}

void Painter::SetTarget(RenderTexture* target) {
  if (target && !target->m_texture) target->m_texture = App::Devices().graphics->NewRenderTarget(target->Size());
  if (target) m_retained.push_back(target->m_texture);
  const Vec2 pixels = target ? Vec2(target->Size()) : Screen::PixelSize();
  const float scale = target ? 1 : Screen::PixelsPerUnit();
  // Blend and texture go back to their defaults here, so a caller must set its blend after the
  // target.
  m_state = {.target = target ? target->m_texture.get() : nullptr, .clip = {PixelPoint(0), pixels}};
  m_outerClips.clear();
  m_targetSize = pixels / scale;
  // Pixels count down from the top, units up from the bottom. On a screen 1080 pixels high at 10
  // per unit, y = 0 lands on 1080 and y = 108 on 0.
  m_toPixels = m_targetToPixels = {{scale, 0}, {0, -scale}, {0, pixels.y}};
}

// SetTarget gives a render texture one unit per pixel; this scales its units to the screen's, so
// that drawing meant for the screen covers as many pixels here.
void Painter::SetScreenTarget(RenderTexture& target) {
  SetTarget(&target);
  const float scale = Screen::PixelsPerUnit();
  m_targetSize /= scale;
  m_toPixels = m_targetToPixels = m_targetToPixels * Affine{{scale, 0}, {0, scale}};
}

// Starts from the target's own transform, so views replace one another and do not add up. A clip
// already set stays where it is in pixels.
void Painter::SetView(const Affine& view) { m_toPixels = m_targetToPixels * view; }

void Painter::Clear(const Color& color) {
  const Blend blend = std::exchange(m_state.blend, Blend::Replace);
  m_state.texture = nullptr;
  if (!m_batches.empty() && m_batches.back().state == m_state) {  // An earlier clear that this one hides.
    // The batch itself stays, and AddQuad below fills it again. A clear of the whole screen right
    // after BeginFrame thus replaces the black one and costs no second draw call.
    m_vertices.resize(m_batches.back().firstVertex);
    m_indices.resize(m_batches.back().firstIndex);
  }
  const PixelRect& clip = m_state.clip;
  // The box is in pixels already, hence the empty transform. Only what lies within the clip is
  // cleared.
  AddQuad({}, kWhole, {clip.corner, clip.corner + clip.size}, {}, Rgba::From(color), Rgba::From(color));
  m_state.blend = blend;
}
