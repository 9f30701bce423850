/*
 * Wraps a TextLayout as a renderer: style and text pass through to the layout, and each change of
 * either gives new estimated bounds. Opacity is kept apart in m_alpha and applied as a tint when
 * drawing, so a fade leaves the fitted lines valid.
 */
#include "engine/text/world_text.h"

#include "engine/tween/tweens.h"

WorldText::WorldText(const TextStyle& style, std::string_view text, int sortingOrder) {
  SetSortingOrder(sortingOrder);
  SetStyle(style);
  SetText(text);
}

void WorldText::SetText(std::string_view text) {
  m_layout.SetText(text);
  EstimateBounds();
}

void WorldText::SetStyle(TextStyle style) {
  style.wrap = false;
  style.minSize = 0;
  m_layout.SetStyle(style);
  EstimateBounds();
}

void WorldText::SetColor(const Color& color) {
  TextStyle style = Style();
  style.color = color.WithAlpha(1);
  m_layout.SetStyle(style);
  m_alpha = color.a;
}

// Generous, and without laying the text out: most texts in the world are never in sight.
void WorldText::EstimateBounds() {
  // Counts each byte as a letter one size wide, and one line more than needed: "Ab" at size 50 and
  // spacing 1.15 gives 1.5 by 1.15 world units.
  const Vec2 letters(GetText().size() + 1, std::ranges::count(GetText(), '\n') + 2);
  SetLocalBounds(Bounds::Around(Vec2(0), letters * Vec2(1, Style().lineSpacing) * Style().size / kUnitsPerWorldUnit));
}

void WorldText::Draw(Painter& painter, const Affine& toWorld) const {
  // The origin is already in world units, so only the axes are scaled.
  const Affine fromUnits{toWorld.xAxis / kUnitsPerWorldUnit, toWorld.yAxis / kUnitsPerWorldUnit, toWorld.origin};
  m_layout.Draw(painter, fromUnits, Color::White().WithAlpha(m_alpha));
}

Tween& TweenColor(WorldText& text, const Color& to, float duration) {
  return TweenProperty(
      text.Object(), to, duration, [&text] { return text.GetColor(); },
      [&text](const Color& color) { text.SetColor(color); });
}

Tween& TweenAlpha(WorldText& text, float to, float duration) {
  return TweenProperty(
      text.Object(), to, duration, [&text] { return text.GetColor().a; },
      [&text](float alpha) { text.SetAlpha(alpha); });
}
