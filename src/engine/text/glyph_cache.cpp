/*
 * Makes each character's image once per size, outline and shadow, and reuses it until the texture
 * cache's generation changes. On a miss the letter is rasterized, given margins, spread to form
 * its outline and shadow, and added to the textures.
 */
#include "engine/text/glyph_cache.h"

#include "engine/app/app.h"
#include "engine/core/number_text.h"
#include "engine/text/fonts.h"

namespace {

// In the key these take 13 + 10 + 10 = 33 of 64 bits, which leaves ample room for the character.
constexpr int kFontBits = 13;
constexpr int kOutlineBits = 10;
// White though clear, since `Spread` writes only alpha.
constexpr Rgba kNoInk{255, 255, 255, 0};

// 12.3 pixels become 49 quarters. The clamp keeps a value from spilling into its neighbour's bits
// in the key; 10 bits end at 255.75 pixels.
uint16_t Quarters(float pixels, int bits) {
  return static_cast<uint16_t>(std::clamp(RoundToInt(pixels * 4), 0, (1 << bits) - 1));
}

GlyphImage WithMargins(const GlyphImage& glyph, int margin, int extraBelow) {
  GlyphImage padded{Bitmap::Filled(glyph.ink.size + 2 * margin + PixelPoint(0, extraBelow), kNoInk),
                    glyph.pen + margin};
  for (int y = 0; y < glyph.ink.size.y; ++y) {
    std::copy_n(&glyph.ink.At(0, y), glyph.ink.size.x, &padded.ink.At(margin, y + margin));
  }
  return padded;
}

/// Inks everything within `radius` of the ink, or of where it passes when moved `drop` down. The margins hold that.
Bitmap Spread(const Bitmap& ink, float radius, float drop) {
  const int reach = CeilToInt(radius);
  const auto isSolid = [&](int x, int y) { return ink.At(x, y).a == 255; };
  // Written to a copy, or fresh ink would be read back and spread again.
  Bitmap spread = ink;
  for (int y = 0; y < ink.size.y; ++y) {
    for (int x = 0; x < ink.size.x; ++x) {
      if (ink.At(x, y).a == 0) continue;
      // Inner pixels are skipped, as the edge does the spreading. The margins keep these
      // neighbours inside the bitmap.
      if (isSolid(x, y) && isSolid(x - 1, y) && isSolid(x + 1, y) && isSolid(x, y - 1) && isSolid(x, y + 1)) continue;
      // A pixel's coverage tells how far into it the letter's edge lies.
      const float coverage = static_cast<float>(ink.At(x, y).a) / 255;
      for (int dy = -reach; dy <= reach + CeilToInt(drop); ++dy) {
        // The vertical distance to the dropped path: with a drop of 3, a `dy` of 2 gives 0 and 5
        // gives 2.
        const float gap = static_cast<float>(dy) - std::clamp(static_cast<float>(dy), 0.F, drop);
        for (int dx = -reach; dx <= reach; ++dx) {
          uint8_t& alpha = spread.At(x + dx, y + dy).a;
          if (alpha == 255) continue;
          // With radius 2 and full coverage, distance 2 gives 255 and 2.83 gives 43. The maximum
          // keeps a fainter overlap from erasing ink.
          alpha = std::max(alpha, static_cast<uint8_t>(255 * Clamp01(radius + coverage - Length(Vec2(dx, gap)))));
        }
      }
    }
  }
  return spread;
}

Glyph MakeGlyph(char32_t character, GlyphSize size, TextureCache& textures) {
  const GlyphImage letter = App::Devices().fonts->Rasterize(character, size.FontPixels());
  if (letter.ink.pixels.empty()) return {};
  // Thinness joins the outline, so a thin letter is thickened even when no outline is asked for.
  const float outline = static_cast<float>(size.outline) / 4 + letter.thinness;
  const float shadow = static_cast<float>(size.shadow) / 4;
  // One clear pixel inside the rim keeps the edges soft when the text is turned or scaled.
  GlyphImage image = WithMargins(letter, CeilToInt(outline) + 1 + TextureCache::kRim, CeilToInt(shadow));
  if (outline > 0 || shadow > 0) image.ink = Spread(image.ink, outline, shadow);

  // Image y runs down, glyph y up: a pen 10 below the top of a 14 pixel image puts the lower edge
  // at -4.
  const Vec2 lowerLeft(-image.pen.x, image.pen.y - image.ink.size.y);
  const Vec2 rim(TextureCache::kRim);
  return {textures.Add(image.ink), {lowerLeft + rim, lowerLeft + Vec2(image.ink.size) - rim}};
}

}  // namespace

GlyphSize GlyphSize::FromPixels(float font, float outline, float shadow) {
  return {Quarters(font, kFontBits), Quarters(outline, kOutlineBits), Quarters(shadow, kOutlineBits)};
}

const Glyph& GlyphCache::Find(char32_t character, GlyphSize size, TextureCache& textures) {
  if (m_generation != textures.Generation()) {
    m_generation = textures.Generation();
    m_glyphs.clear();
  }
  const uint64_t key =
      ((uint64_t{character} << kFontBits | size.font) << kOutlineBits | size.outline) << kOutlineBits | size.shadow;
  auto found = m_glyphs.find(key);
  if (found == m_glyphs.end()) found = m_glyphs.emplace(key, MakeGlyph(character, size, textures)).first;
  return found->second;
}
