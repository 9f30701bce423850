#pragma once

#include <string_view>

#include "engine/draw/renderer.h"
#include "engine/text/text_layout.h"

class Tween;

/// A text in the world, aligned on its object as its style says. It neither wraps nor shrinks.
class WorldText final : public Renderer {
 public:
  /// A style's lengths count in these.
  static constexpr float kUnitsPerWorldUnit = 100;

  explicit WorldText(const TextStyle& style = {}, std::string_view text = {}, int sortingOrder = 0);

  const std::string& GetText() const { return m_layout.Text(); }
  void SetText(std::string_view text);
  const TextStyle& Style() const { return m_layout.Style(); }
  /// In the text's own units, of which a world unit holds `kUnitsPerWorldUnit`.
  const TextLayout& Layout() const { return m_layout; }
  void SetStyle(TextStyle style);

  /// The colour of the letters. Its opacity counts for their outline too.
  Color GetColor() const { return Style().color.WithAlpha(m_alpha); }
  /// Unreached: the game never runs this.
  void SetColor(const Color& color);
  void SetAlpha(float alpha) { m_alpha = alpha; }

  void Draw(Painter& painter, const Affine& toWorld) const override;

 private:
  void EstimateBounds();

  TextLayout m_layout;
  float m_alpha = 1;
};

/// Unreached: the game never runs this.
Tween& TweenColor(WorldText& text, const Color& to, float duration);
Tween& TweenAlpha(WorldText& text, float to, float duration);
