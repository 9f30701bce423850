#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/text/text_style.h"

class Painter;

/// A UTF-8 text set in a box. It is laid out again only when asked for after a change, so setting the same text each
/// frame costs nothing. Its measures are the same at every window size.
class TextLayout {
 public:
  const std::string& Text() const { return m_text; }
  void SetText(std::string_view text);
  const TextStyle& Style() const { return m_style; }
  void SetStyle(const TextStyle& style);
  /// Unreached: the game never runs this.
  const Bounds& Box() const { return m_box; }
  void SetBox(const Bounds& box);

  /// The box that the text needs at its full size when only "\n" breaks its lines.
  Vec2 PreferredSize() const;
  /// The height that it needs at its full size in a box of that width.
  float PreferredHeight(float width) const;

  /// The font size after shrinking.
  float FittedSize() const;
  /// Unreached: the game never runs this.
  int LineCount() const;
  /// What the lines cover, in the units of the box.
  Bounds TextBounds() const;
  /// Whether the text leaves its box even so.
  bool Overflows() const;

  /// The middle of a caret that stands before the character `index`; tags do not count. An index past the last
  /// character gives the end.
  Vec2 CaretPosition(int index) const;
  /// The index whose caret is nearest to `point`.
  /// Unreached: the game never runs this.
  int CaretIndexAt(Vec2 point) const;

  /// `tint` multiplies every colour, the outline's too.
  void Draw(Painter& painter, const Affine& transform, const Color& tint = {}) const;

 private:
  /// Lengths here are multiples of the font size.
  struct Letter {
    char32_t code = 0;
    float advance = 0;
    /// Added to the advance when the next letter is on the same line.
    float kerning = 0;
    std::optional<Color> color;
  };

  struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
    /// An ellipsis stands at `end`, and counts toward the width.
    bool isCut = false;
  };

  void Shape() const;
  void Fit() const;
  /// The box that the text needs at `size`; `visit` hears of each line.
  Vec2 Measure(float size, float boxWidth, auto&& visit) const;
  Line NextLine(size_t begin, float maxWidth, bool splitWords) const;
  Line CutShort(const Line& line, float maxWidth) const;
  bool Fits(Vec2 needed) const;
  /// The left end of a line's baseline.
  Vec2 LineOrigin(size_t line) const;
  /// Calls `visit(index, pen)` for each letter of a line and for its end.
  void WalkLine(size_t line, auto&& visit) const;

  std::string m_text;
  TextStyle m_style;
  Bounds m_box;

  mutable std::vector<Letter> m_letters;
  mutable std::vector<Line> m_lines;
  mutable Vec2 m_needed{0};
  mutable float m_fittedSize = 0;
  mutable bool m_shaped = false;
  mutable bool m_fitted = false;
};
