/*
 * Checks UTF-8 conversion, then text measuring, wrapping, shrinking and caret placement, and last
 * the pixels of a drawn letter. The layout tests go through `Laid`, which sets text, style and box
 * and hands back the layout. The drawing test renders a single letter and samples colours along a
 * vertical line. Widths are mostly compared with each other, so few expectations depend on the
 * font's exact metrics.
 */
#include "engine/text/text_layout.h"

#include "engine/core/utf8.h"
#include "engine/text/world_text.h"
#include "support/drawing_test.h"

namespace {

using TextLayoutTest = EngineTest;
using TextDrawingTest = DrawingTest;

TextLayout Laid(std::string_view text, const TextStyle& style = {}, Vec2 box = {}) {
  TextLayout layout;
  layout.SetText(text);
  layout.SetStyle(style);
  layout.SetBox({Vec2(0), box});
  return layout;
}

float Width(std::string_view text, const TextStyle& style = {}) { return Laid(text, style).PreferredSize().x; }

TEST(Utf8Test, RoundTripsAndReplacesDamagedBytes) {
  EXPECT_EQ(DecodeUtf8("aé龙😀"), U"aé龙😀");
  EXPECT_EQ(EncodeUtf8(U"aé龙😀"), "aé龙😀");
  // Each damaged byte gives its own replacement character, and decoding picks up again at the
  // intact `z`.
  for (const char* damaged : {"\x80\x80z", "\xC0\xAFz", "\xE9\xBEz"}) EXPECT_EQ(DecodeUtf8(damaged), U"\uFFFD\uFFFDz");
  EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");
}

TEST_F(TextLayoutTest, MeasuresWithKerningTheFallbackFontAndWithoutTags) {
  EXPECT_LT(Width("AV"), Width("A") + Width("V") - 1);
  // The two characters at size 50 measure 100, so each is as wide as the font size.
  EXPECT_NEAR(Width("龙王", {.size = 50}), 100, 1);
  EXPECT_EQ(Width("a<color=#ff0000>b</color>c"), Width("abc"));
  // A tag that is malformed, unclosed or closes nothing counts as ordinary text and takes up
  // width.
  for (const char* plain : {"<color=#ff00>", "<color=#ff0000", "</color>"}) {
    EXPECT_EQ(Width(plain), Width(plain, {.richText = false}));
  }
}

TEST_F(TextLayoutTest, WrapsBetweenWordsAndShrinksBeforeItOverflows) {
  struct Case {
    const char* text;
    TextStyle style;
    Vec2 box;
    int lines;
    bool shrinks;
    bool overflows;
  };
  const float word = Width("wiggle");
  // `word` is the width of one word at the default size, so 0.8 of it forces a choice: wrapping
  // alone breaks inside the word, while a minimum size lets the text shrink onto one line first.
  // At half the width the shrinking stops at 30 and the text overflows, unless it may be cut
  // short. Blank lines count, and empty text still has one line.
  const Case cases[] = {
      {"wiggle wiggle", {}, {word, 200}, 1, false, true},
      {"wiggle wiggle", {.wrap = true}, {word, 200}, 2, false, false},
      {"wiggle wiggle", {.wrap = true}, {word, 40}, 2, false, true},
      {"wiggle\n\nwiggle", {}, {word, 200}, 3, false, false},
      {"龙王龙王", {.wrap = true}, {80, 200}, 2, false, false},
      {"龙王，龙王", {.wrap = true}, {80, 200}, 3, false, false},
      {"wiggle", {.wrap = true}, {word * 0.8F, 200}, 2, false, false},
      {"wiggle", {.wrap = true, .minSize = 20}, {word * 0.8F, 200}, 1, true, false},
      {"wiggle", {.minSize = 30}, {word / 2, 200}, 1, true, true},
      {"wiggle", {.minSize = 30, .cutShort = true}, {word / 2, 200}, 1, true, false},
      {"ab", {.wrap = true}, {0, 0}, 2, false, true},
      {"", {}, {0, 0}, 1, false, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(&each - cases);
    const TextLayout layout = Laid(each.text, each.style, each.box);
    EXPECT_EQ(layout.LineCount(), each.lines);
    EXPECT_EQ(layout.FittedSize() < each.style.size, each.shrinks);
    EXPECT_GE(layout.FittedSize(), each.style.minSize);
    EXPECT_EQ(layout.Overflows(), each.overflows);
  }
}

TEST_F(TextLayoutTest, CaretsFollowTheAlignmentAndEachChange) {
  TextLayout layout = Laid("ab\n龙cd", {.alignment = Anchor::kRight}, {300, 100});
  // Indices count characters, not bytes: the text has six with the line break, which makes seven
  // caret places. Each must map back to itself, also on either side of the break.
  for (int i = 0; i <= 6; ++i) EXPECT_EQ(layout.CaretIndexAt(layout.CaretPosition(i)), i);
  layout.SetText("x");
  layout.SetBox({{100, 0}, {400, 100}});
  // An index past the end is clamped to it. The text is aligned right, so that caret sits on the
  // new box's right edge at half its height.
  EXPECT_LT(Distance(layout.CaretPosition(99), {400, 50}), 0.01F);
}

TEST_F(TextDrawingTest, CapitalsAreCentredAndTheOutlineIsThickerBelow) {
  const TextStyle style{.size = 1000,
                        .color = Color::Hex(0xFF0000),
                        .outlineColor = Color::Hex(0x0000FF),
                        .outlineWidth = 50,
                        .shadowDepth = 100};
  Scenes::NewObject("Text").Add<WorldText>(style, "I");
  Shoot();
  // Finds the farthest sample of a colour straight above (1) or below (-1) the centre. Samples lie
  // 0.1 apart, which is why the comparisons allow 0.15.
  const auto reach = [&](uint32_t color, float direction) {
    float farthest = 0;
    for (float y = 0.05F; y < 8; y += 0.1F) farthest = ColorAt({0, y * direction}) == color ? y : farthest;
    return farthest;
  };
  const float letter = reach(0xFF0000, 1);
  EXPECT_GT(letter, 3);
  EXPECT_NEAR(reach(0xFF0000, -1), letter, 0.15F);
  // A width of 50 shows as 0.5 world units, so 100 text units make one. Below, the shadow depth of
  // 100 adds another 1, which gives 1.5.
  EXPECT_NEAR(reach(0x0000FF, 1), letter + 0.5F, 0.15F);
  EXPECT_NEAR(reach(0x0000FF, -1), letter + 1.5F, 0.15F);
}

}  // namespace
