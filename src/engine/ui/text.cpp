/*
 * Joins a text layout to a graphic and its rectangle. The box is refreshed whenever the layout is
 * asked for, and the colours on each draw, so neither has to be tracked as it changes.
 */
#include "engine/ui/text.h"

#include "engine/scene/scene_object.h"

Text::Text(std::string_view text, const TextStyle& style) {
  SetText(text);
  SetStyle(style);
}

TextStyle Text::Style() const {
  TextStyle style = m_style;
  // The graphic holds the current colour, so the one in `m_style` may be out of date. The setters
  // below start from this copy so as not to bring an old colour back.
  style.color = GetColor();
  return style;
}

void Text::SetStyle(const TextStyle& style) {
  m_style = style;
  m_layout.SetStyle(style);
  SetColor(style.color);
}

void Text::SetFontSize(float size) {
  m_style.size = size;
  SetStyle(Style());
}

void Text::SetAlignment(Vec2 alignment) {
  m_style.alignment = alignment;
  SetStyle(Style());
}

float Text::PreferredHeight() const { return m_layout.PreferredHeight(Object().Rect().Size().x); }

const TextLayout& Text::Layout() const {
  m_layout.SetBox(Object().Rect().LocalBounds());
  return m_layout;
}

void Text::Draw(Painter& painter, const GraphicContext& context) {
  if (GetText().empty()) return;
  TextStyle drawn = m_style;
  // The letters are made opaque here and the alpha is applied to the whole drawing below, so that
  // letters and outline fade together.
  drawn.color = context.color.WithAlpha(1);
  if (context.grey) {
    drawn.color = drawn.color.Greyed();
    drawn.outlineColor = drawn.outlineColor.Greyed();
    if (drawn.bottomColor) drawn.bottomColor = drawn.bottomColor->Greyed();
  }
  m_layout.SetStyle(drawn);
  Layout().Draw(painter, context.toScreen, Color::White().WithAlpha(context.color.a));
}

void TextFitter::ApplyLayout() {
  if (!m_text) m_text = Object().Get<Text>();
  RectTransform& rect = Object().Rect();
  if (FitsWidth(m_fit)) {
    const float width = std::ceil(m_text->PreferredSize().x);
    rect.SetSize({m_maxWidth > 0 ? std::min(width, m_maxWidth) : width, rect.Size().y});
  }
  // Height comes after width, since the wrapping depends on the width just set.
  if (FitsHeight(m_fit)) rect.SetSize({rect.Size().x, std::ceil(m_text->PreferredHeight())});
}
