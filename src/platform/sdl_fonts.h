#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/text/fonts.h"

/// The two fonts of the built content. Each is opened when it is first needed.
class SdlFonts final : public Fonts {
 public:
  explicit SdlFonts(const std::filesystem::path& contentFolder);
  ~SdlFonts() override;

  /// Throws, naming it, when a font's file is missing or the main font is damaged.
  void Check();

  float CapHeight() override;
  float Advance(char32_t character) override;
  float Kerning(char32_t left, char32_t right) override;
  GlyphImage Rasterize(char32_t character, float pixelSize) override;

 private:
  class Face;

  Face& FaceFor(char32_t character);

  std::unique_ptr<Face> m_main;
  std::unique_ptr<Face> m_fallback;
  float m_capHeight = 0;
  std::unordered_map<char32_t, float> m_advances;
  std::unordered_map<uint64_t, float> m_kernings;
};
