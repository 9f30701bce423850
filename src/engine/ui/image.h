#pragma once

#include <memory>

#include "engine/scene/rect_transform.h"
#include "engine/ui/graphic.h"

class RenderTexture;
class Sprite;

/// How a partly filled image grows: from the left, from the bottom, or clockwise from the top.
enum class FillMethod { None, Horizontal, Vertical, Radial };

/// A sprite over its rectangle; nine-sliced when the sprite has a border. Without a sprite it draws nothing, unless it
/// is made solid.
class Image final : public Graphic {
 public:
  explicit Image(const Sprite* sprite = nullptr, const Color& color = {}) : m_sprite(sprite) { SetColor(color); }
  /// A solid rectangle.
  explicit Image(const Color& color) : m_solid(true) { SetColor(color); }

  const Sprite* GetSprite() const { return m_sprite; }
  void SetSprite(const Sprite* sprite) { m_sprite = sprite; }
  /// Whether it fills its rectangle with its colour while it has no sprite.
  void SetSolid(bool solid) { m_solid = solid; }

  /// Draws the sprite undistorted, as large as fits, in the middle of the rectangle.
  void SetKeepAspect(bool keep) { m_keepAspect = keep; }
  /// Gives the rectangle the sprite's size.
  void SetNativeSize();

  /// Thickens or thins a nine-sliced border. It also shrinks by itself where the rectangle is too small.
  void SetBorderScale(float scale) { m_borderScale = scale; }
  Insets Borders() const;

  FillMethod GetFillMethod() const { return m_fillMethod; }
  /// `reversed` fills from the right, from the top, or counter-clockwise.
  /// Unreached: the game never runs this.
  void SetFillMethod(FillMethod method, bool reversed = false);
  /// Unreached: the game never runs this.
  float FillAmount() const { return m_fillAmount; }
  void SetFillAmount(float amount) { m_fillAmount = amount > 0 ? Clamp01(amount) : 0; }

  /// Whether, at full opacity, it hides all that lies wholly within its rectangle: a solid one, or a whole card.
  bool IsOpaqueCard() const;

  void Draw(Painter& painter, const GraphicContext& context) override;

 private:
  /// What a straight fill shows, in fractions of the rectangle.
  Bounds FilledPart() const;

  const Sprite* m_sprite = nullptr;
  float m_borderScale = 1;
  float m_fillAmount = 1;
  FillMethod m_fillMethod = FillMethod::None;
  bool m_fillReversed = false;
  bool m_keepAspect = false;
  bool m_solid = false;
};

/// A render texture over its rectangle.
class RawImage final : public Graphic {
 public:
  explicit RawImage(std::shared_ptr<RenderTexture> texture = nullptr) : m_texture(std::move(texture)) {}

  /// Unreached: the game never runs this.
  const std::shared_ptr<RenderTexture>& GetTexture() const { return m_texture; }
  /// Unreached: the game never runs this.
  void SetTexture(std::shared_ptr<RenderTexture> texture) { m_texture = std::move(texture); }

  void Draw(Painter& painter, const GraphicContext& context) override;

 private:
  std::shared_ptr<RenderTexture> m_texture;
};
