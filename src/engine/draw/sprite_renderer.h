#pragma once

#include "engine/core/color.h"
#include "engine/draw/graphics.h"
#include "engine/draw/renderer.h"

class Sprite;
class Tween;

/// A sprite in the world, centred on its object and `Sprite::WorldSize` large.
class SpriteRenderer final : public Renderer {
 public:
  explicit SpriteRenderer(const Sprite* sprite = nullptr, int sortingOrder = 0);

  /// Unreached: the game never runs this.
  const Sprite* GetSprite() const { return m_sprite; }
  void SetSprite(const Sprite* sprite);
  const Color& GetColor() const { return m_color; }
  void SetColor(const Color& color) { m_color = color; }
  void SetAlpha(float alpha) { m_color.a = alpha; }
  void SetBlend(Blend blend) { m_blend = blend; }
  /// Unreached: the game never runs this.
  void SetFlip(bool horizontally, bool vertically);

  /// These fill `size` in place of the sprite's own: by repeating it, or by nine-slicing it.
  void SetTiled(Vec2 size) { SetFill(Fill::Tiled, size); }
  /// Unreached: the game never runs this.
  void SetSliced(Vec2 size) { SetFill(Fill::Sliced, size); }
  /// Unreached: the game never runs this.
  Vec2 Size() const { return LocalBounds().Size(); }

  void Draw(Painter& painter, const Affine& toWorld) const override;

 private:
  enum class Fill { Simple, Tiled, Sliced };

  void SetFill(Fill fill, Vec2 size);

  const Sprite* m_sprite = nullptr;
  Color m_color;
  Vec2 m_flip{1};
  Fill m_fill = Fill::Simple;
  Blend m_blend = Blend::Normal;
};

/// Unreached: the game never runs this.
Tween& TweenColor(SpriteRenderer& renderer, const Color& to, float duration);
/// Unreached: the game never runs this.
Tween& TweenAlpha(SpriteRenderer& renderer, float to, float duration);
