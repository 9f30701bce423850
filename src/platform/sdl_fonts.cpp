#include "platform/sdl_fonts.h"

#include <SDL_ttf.h>

#include <utility>

#include "engine/core/number_text.h"
#include "engine/core/utf8.h"
#include "platform/sdl.h"

namespace {

/// The library measures in whole pixels, so we measure at a size where those are fine enough.
constexpr int kMeasuringSize = 1000;
/// At this resolution a point is a quarter of a pixel.
constexpr unsigned kQuarterPixelDpi = 18;
/// The fallback font has no bold weight, and is thickened by this part of its size to stand beside the main one.
constexpr float kFallbackThinness = 0.014F;

float InFontSizes(int measured) { return static_cast<float>(measured) / kMeasuringSize; }

GlyphImage Inked(const SDL_Surface& surface, PixelPoint pen) {
  const auto alphaAt = [&](int x, int y) {
    const auto* row = static_cast<const uint8_t*>(surface.pixels) + ptrdiff_t{y} * surface.pitch;
    return static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(row)[x] >> 24);
  };
  PixelPoint first{surface.w, surface.h};
  PixelPoint last{-1};
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (alphaAt(x, y) == 0) continue;
      first = glm::min(first, {x, y});
      last = glm::max(last, {x, y});
    }
  }
  if (last.x < 0) return {};

  GlyphImage image{Bitmap::Filled(last - first + 1, Rgba::From(Color::White())), pen - first};
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) image.ink.At(x - first.x, y - first.y).a = alphaAt(x, y);
  }
  return image;
}

}  // namespace

class SdlFonts::Face {
 public:
  explicit Face(std::filesystem::path file) : m_file(std::move(file)) {}
  ~Face() {
    m_measuring.reset();
    m_drawing.reset();
    if (m_started) TTF_Quit();
  }

  const std::filesystem::path& File() const { return m_file; }
  TTF_Font* ForMeasuring() { return Opened(m_measuring); }

  TTF_Font* ForDrawing(float pixelSize) {
    const int quarters = std::max(RoundToInt(pixelSize * 4), 4);
    TTF_Font* font = Opened(m_drawing);
    if (std::exchange(m_drawingQuarters, quarters) != quarters)
      TTF_SetFontSizeDPI(font, quarters, kQuarterPixelDpi, kQuarterPixelDpi);
    return font;
  }

 private:
  using Font = SdlPointer<TTF_Font, TTF_CloseFont>;

  TTF_Font* Opened(Font& font) {
    if (font) return font.get();
    m_started = m_started || TTF_Init() == 0;
    font.reset(TTF_OpenFont(m_file.c_str(), kMeasuringSize));
    if (!font) ThrowSdlError("Cannot open the font " + m_file.string());
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font.get();
  }

  std::filesystem::path m_file;
  Font m_measuring;
  Font m_drawing;
  int m_drawingQuarters = 0;
  bool m_started = false;
};

SdlFonts::SdlFonts(const std::filesystem::path& contentFolder)
    : m_main(std::make_unique<Face>(contentFolder / "fonts/LeagueSpartan-Bold.otf")),
      m_fallback(std::make_unique<Face>(contentFolder / "fonts/wqy-microhei.ttc")) {}

SdlFonts::~SdlFonts() = default;

void SdlFonts::Check() {
  for (const Face* face : {m_main.get(), m_fallback.get()}) {
    if (!std::filesystem::exists(face->File()))
      throw std::runtime_error("The font " + face->File().string() + " is missing");
  }
  m_main->ForMeasuring();
}

SdlFonts::Face& SdlFonts::FaceFor(char32_t character) {
  return TTF_GlyphIsProvided32(m_main->ForMeasuring(), character) ? *m_main : *m_fallback;
}

float SdlFonts::CapHeight() {
  if (m_capHeight == 0) {
    int top = 0;
    TTF_GlyphMetrics32(m_main->ForMeasuring(), U'H', nullptr, nullptr, nullptr, &top, nullptr);
    m_capHeight = InFontSizes(top);
  }
  return m_capHeight;
}

float SdlFonts::Advance(char32_t character) {
  if (const auto known = m_advances.find(character); known != m_advances.end()) return known->second;
  int advance = 0;
  TTF_GlyphMetrics32(FaceFor(character).ForMeasuring(), character, nullptr, nullptr, nullptr, nullptr, &advance);
  return m_advances[character] = InFontSizes(advance);
}

// The library applies this font's kind of kerning only to whole strings, so we measure the pair with and without it.
float SdlFonts::Kerning(char32_t left, char32_t right) {
  const uint64_t pair = uint64_t{left} << 32 | right;
  if (const auto known = m_kernings.find(pair); known != m_kernings.end()) return known->second;
  if (left < U' ' || right < U' ' || &FaceFor(left) != m_main.get() || &FaceFor(right) != m_main.get()) return 0;

  const auto width = [&](std::u32string_view characters) {
    int measured = 0;
    // The bars keep the letters' overhangs out of the width.
    TTF_SizeUTF8(m_main->ForMeasuring(), ("|" + EncodeUtf8(characters) + "|").c_str(), &measured, nullptr);
    return InFontSizes(measured);
  };
  const char32_t both[] = {left, right};
  return m_kernings[pair] = width({both, 2}) - width({&right, 1}) - Advance(left);
}

GlyphImage SdlFonts::Rasterize(char32_t character, float pixelSize) {
  Face& face = FaceFor(character);
  TTF_Font* font = face.ForDrawing(pixelSize);
  int left = 0;
  int top = 0;
  TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
  const SdlSurface surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
  if (!surface) return {};
  // The surface is a line of text, grown where the glyph reaches out of it.
  GlyphImage image = Inked(*surface, {std::max(-left, 0), std::max(TTF_FontAscent(font), top)});
  if (&face == m_fallback.get()) image.thinness = kFallbackThinness * pixelSize;
  return image;
}
