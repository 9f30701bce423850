#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/draw/texture_cache.h"

/// The size at which glyphs are rasterised, in whole quarters of a pixel.
struct GlyphSize {
  uint16_t font = 0;
  /// With either of these the glyph is the solid shape behind the letter.
  uint16_t outline = 0;
  uint16_t shadow = 0;

  static GlyphSize FromPixels(float font, float outline = 0, float shadow = 0);
  float FontPixels() const { return static_cast<float>(font) / 4; }
};

struct Glyph {
  /// Its texture is null for a blank.
  TextureSlot slot;
  /// In pixels from the pen, y up.
  Bounds box;
};

/// The glyphs that are in the texture cache.
class GlyphCache {
 public:
  const Glyph& Find(char32_t character, GlyphSize size, TextureCache& textures);

 private:
  std::unordered_map<uint64_t, Glyph> m_glyphs;
  int m_generation = 0;
};
