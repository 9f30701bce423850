/*
 * Carries the engine's triangle lists, textures and pictures to an SDL renderer and reads the
 * finished screen back. Bitmaps and textures share the RGBA32 layout, so pixels are converted just
 * where a decoded picture has another one. A Draw that has something to show sets target, clip and
 * blend mode afresh, so it does not depend on what an earlier draw left behind. On a software
 * renderer, textured triangles first pass through SplitLargeTriangle, which fills two member
 * buffers that the next such draw overwrites.
 */
#include "platform/sdl_graphics.h"

#include <SDL_image.h>

#include "platform/sdl.h"

namespace {

constexpr int kPixelBytes = sizeof(Rgba);

class SdlTexture final : public Texture {
 public:
  SdlTexture(SDL_Renderer* renderer, PixelPoint size, SDL_TextureAccess access)
      : m_texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, size.x, size.y)) {
    // Throwing here means that no SdlTexture exists without an SDL texture behind it, so Write and
    // Of need no check.
    if (!m_texture) ThrowSdlError("Cannot make a texture");
    SDL_SetTextureScaleMode(m_texture.get(), SDL_ScaleModeLinear);
  }

  // The cast is unchecked: the argument must come from NewTexture or NewRenderTarget. Null stays
  // null, which SDL reads as untextured for drawing and as the screen for a target.
  static SDL_Texture* Of(Texture* texture) {
    return texture ? static_cast<SdlTexture*>(texture)->m_texture.get() : nullptr;
  }

  void Write(PixelPoint corner, const Bitmap& bitmap) override {
    const SDL_Rect area{corner.x, corner.y, bitmap.size.x, bitmap.size.y};
    SDL_UpdateTexture(m_texture.get(), &area, bitmap.pixels.data(), bitmap.size.x * kPixelBytes);
  }

 private:
  SdlPointer<SDL_Texture, SDL_DestroyTexture> m_texture;
};

SDL_BlendMode ModeOf(Blend blend) {
  return blend == Blend::Normal     ? SDL_BLENDMODE_BLEND
         : blend == Blend::Additive ? SDL_BLENDMODE_ADD
                                    : SDL_BLENDMODE_NONE;
}

Vertex Midpoint(const Vertex& a, const Vertex& b) {
  // The sum is an int, so 255 + 255 does not wrap, and the 1 rounds halves up: 10 and 13 give 24 /
  // 2 = 12.
  const auto mean = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x + y + 1) / 2); };
  return {
      (a.position + b.position) * 0.5f,
      {mean(a.color.r, b.color.r), mean(a.color.g, b.color.g), mean(a.color.b, b.color.b), mean(a.color.a, b.color.a)},
      (a.uv + b.uv) * 0.5f};
}

}  // namespace

void SdlGraphics::SplitLargeTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  // Halve the longest edge until every edge is short enough.
  constexpr float kLongest = 128.0f * 128.0f;
  const float ab = SquaredLength(b.position - a.position);
  const float bc = SquaredLength(c.position - b.position);
  const float ca = SquaredLength(a.position - c.position);
  if (std::max({ab, bc, ca}) <= kLongest) {
    // The small triangles share no vertices, so the indices just count up: the second one gets 3,
    // 4 and 5. The corners refer to the caller's vertices or to midpoints on the stack, not into
    // m_smallVertices, whose growth would move them.
    for (const Vertex* corner : {&a, &b, &c}) {
      m_smallIndices.push_back(static_cast<int>(m_smallVertices.size()));
      m_smallVertices.push_back(*corner);
    }
    return;
  }
  // Both halves keep the order of the corners. An edge of 300 is cut to 150 and then to 75.
  if (ab >= bc && ab >= ca) {
    const Vertex middle = Midpoint(a, b);
    SplitLargeTriangle(a, middle, c);
    SplitLargeTriangle(middle, b, c);
  } else if (bc >= ca) {
    const Vertex middle = Midpoint(b, c);
    SplitLargeTriangle(a, b, middle);
    SplitLargeTriangle(a, middle, c);
  } else {
    const Vertex middle = Midpoint(c, a);
    SplitLargeTriangle(a, b, middle);
    SplitLargeTriangle(middle, b, c);
  }
}

std::unique_ptr<Texture> SdlGraphics::NewTexture(PixelPoint size) {
  return std::make_unique<SdlTexture>(Device(), size, SDL_TEXTUREACCESS_STATIC);
}

std::unique_ptr<Texture> SdlGraphics::NewRenderTarget(PixelPoint size) {
  return std::make_unique<SdlTexture>(Device(), size, SDL_TEXTUREACCESS_TARGET);
}

Bitmap SdlGraphics::Decode(std::string_view png) {
  if (png.empty()) throw std::runtime_error("The picture is missing");
  SdlSurface surface(IMG_LoadTyped_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1, "PNG"));
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The conversion runs before reset frees the old surface. If it fails, the surface is null and
    // the check below throws.
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) ThrowSdlError("The picture is damaged");
  const auto* pixels = static_cast<const Rgba*>(surface->pixels);  // Rows of four-byte pixels have no padding.
  return {{surface->w, surface->h}, {pixels, pixels + ptrdiff_t{surface->w} * surface->h}};
}

void SdlGraphics::Draw(const DrawState& state, std::span<const Vertex> vertices, std::span<const int> indices) {
  const SDL_Rect clip{state.clip.corner.x, state.clip.corner.y, state.clip.size.x, state.clip.size.y};
  if (indices.empty() || SDL_RectEmpty(&clip)) return;
  SDL_Renderer* renderer = Device();
  SDL_Texture* texture = SdlTexture::Of(state.texture);
  // The target comes before the clip, because switching targets in SDL also replaces the clip
  // rectangle in force.
  SDL_SetRenderTarget(renderer, SdlTexture::Of(state.target));
  SDL_RenderSetClipRect(renderer, &clip);
  SDL_SetRenderDrawBlendMode(renderer, ModeOf(state.blend));
  // SDL blends textured geometry by the texture's mode and plain geometry by the renderer's, so
  // both are set.
  if (texture) SDL_SetTextureBlendMode(texture, ModeOf(state.blend));

  SDL_RendererInfo info{};
  if (texture && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
    // SDL's software rasteriser overflows on large textured triangles and reads outside the texture.
    m_smallVertices.clear();
    m_smallIndices.clear();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      SplitLargeTriangle(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
    }
    vertices = m_smallVertices;
    indices = m_smallIndices;
  }

  const Vertex& first = vertices.front();
  SDL_RenderGeometryRaw(renderer, texture, &first.position.x, sizeof(Vertex),
                        reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x, sizeof(Vertex),
                        static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()),
                        sizeof(int));
}

Bitmap SdlGraphics::ReadScreen() {
  Bitmap screen = Bitmap::Filled(PixelSize(), {});
  const SDL_Rect area{0, 0, screen.size.x, screen.size.y};
  // SDL reads from the current target, which the last draw may have left on a texture.
  SDL_SetRenderTarget(Device(), nullptr);
  if (SDL_RenderReadPixels(Device(), &area, SDL_PIXELFORMAT_RGBA32, screen.pixels.data(), area.w * kPixelBytes) != 0) {
    ThrowSdlError("Cannot read the screen");
  }
  for (Rgba& pixel : screen.pixels) pixel.a = 255;
  return screen;
}

#ifdef __SANITIZE_ADDRESS__
// Graphics drivers keep memory in their globals, which counts as leaked once SDL unloads them. So they stay loaded.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }
#endif
