#pragma once

#include <memory>
#include <vector>

#include "engine/draw/graphics.h"

/// Where a picture lies on the device. It is good until the cache is next emptied: see `TextureCache::Holds`.
struct TextureSlot {
  Texture* texture = nullptr;
  Vec2 uvTopLeft{0};
  Vec2 uvSize{0};
  int generation = 0;

  /// `fraction` counts from the lower left corner.
  Vec2 Uv(Vec2 fraction) const { return uvTopLeft + uvSize * Vec2(fraction.x, 1 - fraction.y); }
};

/// Packs the sprites and glyphs that are being drawn, at the sizes they are drawn at, into a shared page. So a frame
/// takes few draw calls however its art and text interleave, and art that is not shown takes no memory.
/// When the page overflows the cache takes another, and soon starts afresh to shed what is no longer shown.
class TextureCache {
 public:
  /// Each picture has a rim this wide that is not drawn, so that its neighbours never bleed into it.
  static constexpr int kRim = 1;

  bool Holds(const TextureSlot& slot) const { return slot.generation == m_generation; }
  TextureSlot Add(const Bitmap& picture);
  /// Plain white, on `preferred` if that is a shared page.
  const TextureSlot& White(const Texture* preferred);

  /// The only moment at which the cache empties, since the frame's batches point into it.
  void BeginFrame();
  int Generation() const { return m_generation; }

 private:
  /// A row of pictures of about one height.
  struct Shelf {
    int top = 0;
    int height = 0;
    int used = 0;
  };

  struct Page {
    std::unique_ptr<Texture> texture;
    std::vector<Shelf> shelves;
    TextureSlot white;
  };

  void AddPage();
  bool FindRoom(Page& page, PixelPoint size, PixelPoint& corner) const;
  TextureSlot Store(Texture& texture, PixelPoint textureSize, PixelPoint corner, const Bitmap& picture) const;
  bool IsDueToEmpty() const;

  PixelPoint m_pageSize{0};
  std::vector<Page> m_pages;
  /// Pictures too large to share a page.
  std::vector<std::unique_ptr<Texture>> m_large;
  int64_t m_largePixels = 0;
  int m_generation = 1;
  int m_framesSinceEmptied = 0;
  /// Whether anything was added after the first frame, and so whether emptying could shed anything.
  bool m_grown = false;
};
