/*
 * Packs pictures into shelves on shared pages and gives oversized ones a texture of their own.
 * `BeginFrame` must run before the first `Add`, as it sets the page size and makes the first page.
 * Emptying raises the generation, which turns every earlier slot stale, so holders check `Holds`
 * and add their picture again.
 */
#include "engine/draw/texture_cache.h"

#include "engine/app/app.h"
#include "engine/app/screen.h"

namespace {

/// Starting afresh decodes all that is on screen again, so it waits this long unless memory runs away.
constexpr int kMinFramesBetweenEmptying = 180;
constexpr size_t kMaxPages = 3;
constexpr int kShelfStep = 8;

int64_t Area(PixelPoint size) { return int64_t{size.x} * size.y; }

/// Room for about four screens.
PixelPoint PageSizeForScreen() {
  const float density = Screen::PixelsPerUnit();
  return {density < 0.8F ? 2048 : 4096, density < 1.4F ? 2048 : 4096};
}

}  // namespace

void TextureCache::BeginFrame() {
  ++m_framesSinceEmptied;
  if (!IsDueToEmpty()) return;
  m_pageSize = PageSizeForScreen();
  m_pages.clear();
  m_large.clear();
  m_largePixels = 0;
  m_framesSinceEmptied = 0;
  m_grown = false;
  // Raised before `AddPage`, whose white slot is stamped with the new generation.
  ++m_generation;
  AddPage();
}

bool TextureCache::IsDueToEmpty() const {
  if (m_pages.empty() || m_pageSize != PageSizeForScreen()) return true;
  if (!m_grown) return false;
  const bool overflowed = m_pages.size() > 1 || m_largePixels > 2 * Area(m_pageSize);
  // Beyond three pages it empties at the next frame; a milder overflow waits out the minimum.
  return m_pages.size() > kMaxPages || (overflowed && m_framesSinceEmptied >= kMinFramesBetweenEmptying);
}

TextureSlot TextureCache::Add(const Bitmap& picture) {
  m_grown = m_framesSinceEmptied > 0;
  // On a 4096 by 2048 page, anything wider than 2048 or taller than 512 goes alone.
  if (picture.size.x > m_pageSize.x / 2 || picture.size.y > m_pageSize.y / 4) {
    m_large.push_back(App::Devices().graphics->NewTexture(picture.size));
    m_largePixels += Area(picture.size);
    return Store(*m_large.back(), picture.size, {0, 0}, picture);
  }
  // Only the last page is tried. A fresh one has room for any picture that passed the size test,
  // so the loop ends.
  PixelPoint corner;
  while (!FindRoom(m_pages.back(), picture.size, corner)) AddPage();
  return Store(*m_pages.back().texture, m_pageSize, corner, picture);
}

void TextureCache::AddPage() {
  m_pages.push_back({App::Devices().graphics->NewTexture(m_pageSize)});
  // `Add` packs into the last page, so the new page must already be in the list.
  m_pages.back().white = Add(Bitmap::Filled({4, 4}, Rgba::From(Color::White())));
}

bool TextureCache::FindRoom(Page& page, PixelPoint size, PixelPoint& corner) const {
  // Heights round up to the step: 30 becomes 32, which fits shelves of 32 to 40. The upper limit
  // keeps low pictures from wasting tall shelves.
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(page.shelves, [&](const Shelf& candidate) {
    return candidate.height >= height && candidate.height <= height * 5 / 4 && candidate.used + size.x <= m_pageSize.x;
  });
  if (shelf == page.shelves.end()) {
    const int top = page.shelves.empty() ? 0 : page.shelves.back().top + page.shelves.back().height;
    if (top + height > m_pageSize.y) return false;
    shelf = page.shelves.insert(shelf, {top, height});
  }
  corner = {shelf->used, shelf->top};
  shelf->used += size.x;
  return true;
}

TextureSlot TextureCache::Store(Texture& texture, PixelPoint textureSize, PixelPoint corner,
                                const Bitmap& picture) const {
  texture.Write(corner, picture);
  const Vec2 whole(textureSize);
  // The coordinates leave out the rim: a 34 by 18 picture shows its inner 32 by 16.
  return {&texture, Vec2(corner + kRim) / whole, Vec2(picture.size - 2 * kRim) / whole, m_generation};
}

const TextureSlot& TextureCache::White(const Texture* preferred) {
  // White from the texture already in use lets plain shapes share its batch; null or an unshared
  // texture falls back to the last page.
  const auto page = std::ranges::find(m_pages, preferred, [](const Page& each) { return each.texture.get(); });
  return (page == m_pages.end() ? m_pages.back() : *page).white;
}
