#pragma once

#include "engine/draw/graphics.h"

/// A character as white ink.
struct GlyphImage {
  Bitmap ink;
  /// Where the pen stands on the baseline, in pixels from the top left of the ink.
  PixelPoint pen{0};
  /// By how many pixels its strokes fall short of the typeface's weight, on each side.
  float thinness = 0;
};

/// The game's typeface, backed by another for the characters it lacks. Measures are multiples of the font size.
class Fonts {
 public:
  virtual ~Fonts() = default;

  virtual float CapHeight() = 0;
  virtual float Advance(char32_t character) = 0;
  /// What to add to the advance of `left` when `right` follows it.
  virtual float Kerning(char32_t left, char32_t right) = 0;
  /// Without empty margins; a blank character has no pixels at all.
  virtual GlyphImage Rasterize(char32_t character, float pixelSize) = 0;
};
