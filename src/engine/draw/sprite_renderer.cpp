/*
 * Draws one sprite stretched, tiled or nine-sliced over the local bounds, which therefore serve
 * both as the drawn box and as the extent reported to cameras. `SetFill` keeps the fill mode and
 * those bounds in step.
 */
#include "engine/draw/sprite_renderer.h"

#include "engine/draw/painter.h"
#include "engine/tween/tweens.h"

SpriteRenderer::SpriteRenderer(const Sprite* sprite, int sortingOrder) {
  SetSprite(sprite);
  SetSortingOrder(sortingOrder);
}

void SpriteRenderer::SetSprite(const Sprite* sprite) {
  m_sprite = sprite;
  // Only a simple fill follows the sprite's size; tiled and sliced ones keep the size they were
  // given. Null shrinks the bounds to nothing.
  if (m_fill == Fill::Simple) SetFill(Fill::Simple, sprite ? sprite->WorldSize() : Vec2(0));
}

void SpriteRenderer::SetFlip(bool horizontally, bool vertically) {
  m_flip = {horizontally ? -1 : 1, vertically ? -1 : 1};
}

void SpriteRenderer::SetFill(Fill fill, Vec2 size) {
  m_fill = fill;
  SetLocalBounds(Bounds::Around(Vec2(0), size / 2.F));
}

void SpriteRenderer::Draw(Painter& painter, const Affine& toWorld) const {
  if (!m_sprite || m_color.a <= 0) return;
  // Negating an axis mirrors about the object's origin, where the bounds are centred, so the box
  // stays put.
  const Affine flipped{toWorld.xAxis * m_flip.x, toWorld.yAxis * m_flip.y, toWorld.origin};
  painter.SetBlend(m_blend);
  switch (m_fill) {
    case Fill::Simple: painter.DrawSprite(m_sprite, LocalBounds(), flipped, m_color); break;
    case Fill::Tiled: painter.DrawTiled(m_sprite, LocalBounds(), m_sprite->WorldSize(), flipped, m_color); break;
    case Fill::Sliced:
      // Converts the border to world units: at 100 interface units per world unit, a border of 20
      // becomes 0.2.
      painter.DrawSliced(m_sprite, LocalBounds(), flipped, m_color, m_sprite->WorldSize().x / m_sprite->Size().x);
      break;
  }
  painter.SetBlend(Blend::Normal);
}

// Both lambdas hold the renderer by reference, so it must outlive the tween.
Tween& TweenColor(SpriteRenderer& renderer, const Color& to, float duration) {
  return TweenProperty(
      renderer.Object(), to, duration, [&renderer] { return renderer.GetColor(); },
      [&renderer](const Color& color) { renderer.SetColor(color); });
}

Tween& TweenAlpha(SpriteRenderer& renderer, float to, float duration) {
  return TweenProperty(
      renderer.Object(), to, duration, [&renderer] { return renderer.GetColor().a; },
      [&renderer](float alpha) { renderer.SetAlpha(alpha); });
}
