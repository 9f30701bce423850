/*
 * Turns a tagged string into letters, the letters into lines and the lines into glyph quads. The
 * setters only mark results as stale; the const queries rebuild them when asked, so Shape has to
 * run before lines are broken, and Fit before m_lines, m_needed or m_fittedSize is read. Letters
 * are measured in multiples of the font size, so one shaping serves whatever sizes shrinking
 * tries. Drawing and the caret queries walk the same lines with the same pen, and so agree on
 * where a letter stands.
 */
#include "engine/text/text_layout.h"

#include <charconv>
#include <limits>
#include <stdexcept>

#include "engine/app/app.h"
#include "engine/app/screen.h"
#include "engine/core/utf8.h"
#include "engine/draw/painter.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_cache.h"

namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// A box of exactly the preferred size must fit, whatever the rounding.
constexpr float kSlack = 0.01F;
// Each try takes 4% off and rounds down to a whole size: 36 is followed by 34, then by 32.
constexpr float kShrinkStep = 0.96F;
/// Larger letters are enlarged from this size.
constexpr float kMaxGlyphPixels = 400;
constexpr char32_t kEllipsis = U'…';

Fonts& TheFonts() {
  if (!App::Devices().fonts) throw std::logic_error("Text needs the fonts device");
  return *App::Devices().fonts;
}

/// Takes `<color=#rrggbb>` or `<color=#rrggbbaa>` off the front of `text`, if it is there.
std::optional<Color> TakeColorTag(std::string_view& text) {
  constexpr std::string_view kOpening = "<color=#";
  if (!text.starts_with(kOpening)) return std::nullopt;
  const std::string_view rest = text.substr(kOpening.size());
  uint32_t value = 0;
  // The count is how far the parser got: 0 without a hex digit, more than 8 when there are too
  // many, as it consumes them all. A refused tag leaves `text` untouched, so it is shown as
  // ordinary letters.
  const auto digits =
      static_cast<size_t>(std::from_chars(rest.data(), rest.data() + rest.size(), value, 16).ptr - rest.data());
  if ((digits != 6 && digits != 8) || !rest.substr(digits).starts_with('>')) return std::nullopt;
  text = rest.substr(digits + 1);
  return digits == 6 ? Color::Hex(value) : Color::Hex(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

bool IsIdeographic(char32_t code) { return code >= 0x2E80 && code <= 0xFFEF; }

bool MayBreakBetween(char32_t left, char32_t right) {
  constexpr std::u32string_view kNeverFirst = U" ，。！？、：；）」』》,.!?:;)";
  // Only the end of a run of spaces is a break, so the spaces stay with the line before it.
  if (left == U' ') return right != U' ';
  return (IsIdeographic(left) || IsIdeographic(right)) && kNeverFirst.find(right) == std::u32string_view::npos;
}

/// Whether text lies on the screen upright and unscaled, so that its glyphs can match the pixels one to one.
bool IsAtRest(const Affine& toPixels) {
  const float unit = Screen::PixelsPerUnit();
  return Distance(toPixels.xAxis, {unit, 0}) + Distance(toPixels.yAxis, {0, -unit}) < unit * 1e-3F;
}

/// The next of a few sizes, so that a text which grows or shrinks is not rasterised in every frame.
float CoarseSize(float pixels) { return std::exp2(std::ceil(std::log2(std::max(pixels, 8.F)) * 2) / 2); }

}  // namespace

void TextLayout::SetText(std::string_view text) {
  if (text == m_text) return;
  m_text = text;
  m_shaped = m_fitted = false;
}

void TextLayout::SetStyle(const TextStyle& style) {
  if (style == m_style) return;
  // Of the style only richText alters the letters; size, outline and colours are applied later.
  // The comparison needs the old style, so m_style is replaced last.
  m_shaped = m_shaped && style.richText == m_style.richText;
  m_fitted = false;
  m_style = style;
}

void TextLayout::SetBox(const Bounds& box) {
  // A box that only moves keeps its lines, because positions are worked out from m_box at each
  // call.
  m_fitted = m_fitted && box.Size() == m_box.Size();
  m_box = box;
}

void TextLayout::Shape() const {
  if (m_shaped) return;
  constexpr std::string_view kClosing = "</color>";
  std::vector<Color> colors;
  m_letters.clear();
  for (std::string_view rest = m_text; !rest.empty();) {
    if (const auto color = m_style.richText ? TakeColorTag(rest) : std::nullopt) {
      colors.push_back(*color);
    } else if (!colors.empty() && rest.starts_with(kClosing)) {
      // Tags nest: the closing one brings back the colour outside it. With no colour open it is
      // plain text.
      colors.pop_back();
      rest.remove_prefix(kClosing.size());
    } else {
      const char32_t code = TakeUtf8(rest);
      // Kerning is kept on the left letter of a pair, so it is filled in once the next letter is
      // known.
      if (!m_letters.empty()) m_letters.back().kerning = TheFonts().Kerning(m_letters.back().code, code);
      m_letters.push_back({code, code < U' ' ? 0 : TheFonts().Advance(code)});
      if (!colors.empty()) m_letters.back().color = colors.back();
    }
  }
  m_shaped = true;
}

TextLayout::Line TextLayout::NextLine(size_t begin, float maxWidth, bool splitWords) const {
  Line line{begin, begin};
  std::optional<Line> atLastBreak;
  float pen = 0;
  for (; line.end < m_letters.size() && m_letters[line.end].code != U'\n'; ++line.end) {
    const Letter& letter = m_letters[line.end];
    // Remembers the line as it was before this letter. With a maxWidth of 3 and every character 1
    // wide, "ab cd" overflows at c and falls back to "ab " with a width of 2.
    if (line.end > begin && MayBreakBetween(m_letters[line.end - 1].code, letter.code)) atLastBreak = line;
    if (letter.code != U' ') {  // Spaces hang beyond the end of a line.
      if (pen + letter.advance > maxWidth) {
        if (atLastBreak) return *atLastBreak;
        // A line takes at least one letter, however wide, or Measure would not move forward.
        if (splitWords && line.end > begin) return line;
      }
      line.width = pen + letter.advance;
    }
    pen += letter.advance + letter.kerning;
  }
  return line;
}

TextLayout::Line TextLayout::CutShort(const Line& line, float maxWidth) const {
  Line cut{line.begin, line.begin, TheFonts().Advance(kEllipsis), true};
  for (; cut.end < line.end; ++cut.end) {
    const float wider = cut.width + m_letters[cut.end].advance + m_letters[cut.end].kerning;
    if (wider > maxWidth) break;
    cut.width = wider;
  }
  return cut;
}

Vec2 TextLayout::Measure(float size, float boxWidth, auto&& visit) const {
  Shape();
  const float outlines = 2 * m_style.outlineWidth * size / m_style.size;
  // Half the slack is granted here and all of it in Fits, so a line accepted here is not refused
  // there for rounding.
  const float room = (boxWidth - outlines + kSlack / 2) / size;
  // Words are split, and lines cut, only when shrinking cannot help.
  const bool isSmallest = m_style.minSize <= 0 || size <= m_style.minSize;
  // The first line is one size high and each further one adds the spacing: three lines at 1.15
  // need 3.3 sizes.
  Vec2 extent{0, 1};
  for (size_t begin = 0;; extent.y += m_style.lineSpacing) {
    const Line line = NextLine(begin, m_style.wrap ? room : kUnlimited, isSmallest);
    const Line shown = m_style.cutShort && isSmallest && line.width > room ? CutShort(line, room) : line;
    visit(shown);
    extent.x = std::max(extent.x, shown.width);
    if (line.end == m_letters.size()) break;
    // Goes on from the end of the uncut line, so letters hidden by an ellipsis do not reappear
    // below. A final "\n" gives an empty last line and an empty text has one line too, so m_lines
    // is not empty after Fit.
    begin = line.end + (m_letters[line.end].code == U'\n' ? 1 : 0);
  }
  return extent * size + Vec2(m_letters.empty() ? 0 : outlines, 0);
}

bool TextLayout::Fits(Vec2 needed) const {
  return needed.x <= m_box.Size().x + kSlack && needed.y <= m_box.Size().y + kSlack;
}

void TextLayout::Fit() const {
  if (m_fitted) return;
  for (m_fittedSize = m_style.size;; m_fittedSize = std::max(std::floor(m_fittedSize * kShrinkStep), m_style.minSize)) {
    m_lines.clear();
    m_needed = Measure(m_fittedSize, m_box.Size().x, [this](const Line& line) { m_lines.push_back(line); });
    // Without a minSize the first try stands. With one, the smallest size is kept even if the text
    // still does not fit, and Overflows reports it.
    if (Fits(m_needed) || m_style.minSize <= 0 || !(m_fittedSize > m_style.minSize)) break;
  }
  m_fitted = true;
}

Vec2 TextLayout::PreferredSize() const {
  return Measure(m_style.size, kUnlimited, [](const Line&) {});
}

float TextLayout::PreferredHeight(float width) const {
  return Measure(m_style.size, width, [](const Line&) {}).y;
}

float TextLayout::FittedSize() const {
  Fit();
  return m_fittedSize;
}

int TextLayout::LineCount() const {
  Fit();
  return static_cast<int>(m_lines.size());
}

Bounds TextLayout::TextBounds() const {
  Fit();
  // The spare room may be negative: at an alignment of 0.5, a text 40 too wide sticks out by 20 on
  // both sides.
  const Vec2 corner = m_box.min + (m_box.Size() - m_needed) * m_style.alignment;
  return {corner, corner + m_needed};
}

bool TextLayout::Overflows() const {
  Fit();
  return !m_letters.empty() && !Fits(m_needed);
}

// Each line is one size high with its capitals in the middle, which is where the eye looks for the centre.
Vec2 TextLayout::LineOrigin(size_t line) const {
  const Bounds block = TextBounds();
  const float outline = m_letters.empty() ? 0 : m_style.outlineWidth * m_fittedSize / m_style.size;
  const float spare = m_needed.x - 2 * outline - m_lines[line].width * m_fittedSize;
  // With capitals 0.7 high the first baseline lies 0.85 below the top, which leaves 0.15 above and
  // below them.
  const float depth = static_cast<float>(line) * m_style.lineSpacing + (1 + TheFonts().CapHeight()) / 2;
  return {block.min.x + outline + spare * m_style.alignment.x, block.max.y - depth * m_fittedSize};
}

void TextLayout::WalkLine(size_t line, auto&& visit) const {
  Vec2 pen = LineOrigin(line);
  for (size_t i = m_lines[line].begin; i < m_lines[line].end; ++i) {
    visit(i, pen);
    pen.x += (m_letters[i].advance + m_letters[i].kerning) * m_fittedSize;
  }
  // This index may be a letter of the next line or lie past the last letter, so a visitor must not
  // draw it as part of this line.
  visit(m_lines[line].end, pen);
}

Vec2 TextLayout::CaretPosition(int index) const {
  Fit();
  const size_t wanted = std::min(static_cast<size_t>(std::max(index, 0)), m_letters.size());
  Vec2 caret{0};
  for (size_t line = 0; line < m_lines.size(); ++line) {
    // Where a line wraps, its end and the start of the next share an index; the later visit wins,
    // so the caret goes to the new line.
    WalkLine(line, [&](size_t i, Vec2 pen) { caret = i == wanted ? pen : caret; });
  }
  return caret + Vec2(0, TheFonts().CapHeight() * m_fittedSize / 2);
}

int TextLayout::CaretIndexAt(Vec2 point) const {
  Fit();
  const float depth = (TextBounds().max.y - point.y) / (m_style.lineSpacing * m_fittedSize);
  const auto line = static_cast<size_t>(std::clamp(depth, 0.F, static_cast<float>(m_lines.size() - 1)));
  size_t nearest = 0;
  float least = kUnlimited;
  WalkLine(line, [&](size_t i, Vec2 pen) {
    if (std::abs(pen.x - point.x) >= least) return;
    least = std::abs(pen.x - point.x);
    nearest = i;
  });
  return static_cast<int>(nearest);
}

void TextLayout::Draw(Painter& painter, const Affine& transform, const Color& tint) const {
  if (m_text.empty() || tint.a <= 0) return;
  const Affine toPixels = painter.ToPixels() * transform;
  // FittedSize also runs Fit, on which the uses of m_lines and m_fittedSize below depend.
  const float shownPixels = FittedSize() * std::max(Length(toPixels.xAxis), Length(toPixels.yAxis));
  if (!(shownPixels >= 1)) return;

  const bool crisp = IsAtRest(toPixels) && shownPixels <= kMaxGlyphPixels;
  // Text that is not at rest uses sizes a factor of √2 apart: 20 pixels are drawn from glyphs of
  // about 22.6.
  const float pixels = crisp ? shownPixels : std::min(CoarseSize(shownPixels), kMaxGlyphPixels);
  const float unitsPerPixel = m_fittedSize / pixels;
  const Affine fromPixels = toPixels.Inverse();
  auto& glyphs = App::Get<GlyphCache>();
  Letter ellipsis;
  ellipsis.code = kEllipsis;

  // `shade` gives a letter's colour at a height above the baseline, in font sizes.
  const auto drawLayer = [&](GlyphSize size, auto&& shade) {
    for (size_t line = 0; line < m_lines.size(); ++line) {
      WalkLine(line, [&](size_t i, Vec2 pen) {
        const bool isEnd = i == m_lines[line].end;
        const Letter& letter = isEnd ? ellipsis : m_letters[i];
        if ((isEnd && !m_lines[line].isCut) || letter.code <= U' ') return;
        const Glyph& glyph = glyphs.Find(letter.code, size, painter.Cache());
        if (!glyph.slot.texture) return;
        // Only the height snaps to a whole pixel, which keeps the baseline sharp; along the line
        // the letters keep their exact spacing.
        if (crisp) pen.y = fromPixels.Point(glm::round(toPixels.Point(pen))).y;
        painter.DrawSlot(glyph.slot, {pen + glyph.box.min * unitsPerPixel, pen + glyph.box.max * unitsPerPixel},
                         transform, shade(letter, glyph.box.min.y / pixels) * tint,
                         shade(letter, glyph.box.max.y / pixels) * tint);
      });
    }
  };

  // The outlines of all letters are drawn first, so that none covers a neighbouring letter.
  if (m_style.outlineWidth > 0 || m_style.shadowDepth > 0) {
    const float scale = pixels / m_style.size;
    const Color color = m_style.outlineColor.WithAlpha(m_style.outlineColor.a * m_style.color.a);
    drawLayer(GlyphSize::FromPixels(pixels, m_style.outlineWidth * scale, m_style.shadowDepth * scale),
              [&](const Letter&, float) { return color; });
  }
  const float capHeight = TheFonts().CapHeight();
  drawLayer(GlyphSize::FromPixels(pixels), [&](const Letter& letter, float height) {
    if (letter.color) return letter.color->WithAlpha(letter.color->a * m_style.color.a);
    // The blend runs from the baseline to the top of the capitals; parts below or above take the
    // end colours.
    return Lerp(m_style.bottomColor.value_or(m_style.color), m_style.color, Clamp01(height / capHeight));
  });
}
