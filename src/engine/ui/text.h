#pragma once

#include <string>
#include <string_view>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

/// A UTF-8 text in its rectangle. The graphic's colour is that of the letters; its alpha fades the outline too.
class Text final : public Graphic {
 public:
  explicit Text(std::string_view text = {}, const TextStyle& style = {});

  const std::string& GetText() const { return m_layout.Text(); }
  void SetText(std::string_view text) { m_layout.SetText(text); }

  /// A copy to change and hand back.
  TextStyle Style() const;
  void SetStyle(const TextStyle& style);
  void SetFontSize(float size);
  void SetAlignment(Vec2 alignment);

  /// What it needs at its full size: with only "\n" breaking its lines, and at its rectangle's width.
  Vec2 PreferredSize() const { return m_layout.PreferredSize(); }
  float PreferredHeight() const;
  /// Whether it leaves its rectangle although it has wrapped and shrunk as far as its style allows.
  bool Overflows() const { return Layout().Overflows(); }
  /// The text as it is set in the rectangle now.
  const TextLayout& Layout() const;

  void Draw(Painter& painter, const GraphicContext& context) override;

 private:
  TextStyle m_style;
  /// Its box follows the rectangle, and its colours those that were last drawn.
  mutable TextLayout m_layout;
};

/// Sizes its rectangle to the `Text` beside it, as a label in a row needs.
class TextFitter final : public LayoutController {
 public:
  /// A text wider than `maxWidth` has to shrink or wrap; 0 is no limit.
  explicit TextFitter(Fit fit = Fit::Width, float maxWidth = 0) : m_fit(fit), m_maxWidth(maxWidth) {}

  void ApplyLayout() override;

 private:
  Handle<Text> m_text;
  Fit m_fit;
  float m_maxWidth;
};
