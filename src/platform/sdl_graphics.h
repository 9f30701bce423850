#pragma once

#include "engine/draw/graphics.h"

struct SDL_Renderer;

/// The engine's graphics device on an SDL renderer, which a subclass supplies.
class SdlGraphics : public Graphics {
 public:
  std::unique_ptr<Texture> NewTexture(PixelPoint size) override;
  std::unique_ptr<Texture> NewRenderTarget(PixelPoint size) override;
  Bitmap Decode(std::string_view png) override;
  void Draw(const DrawState& state, std::span<const Vertex> vertices, std::span<const int> indices) override;
  Bitmap ReadScreen() override;

  /// The screen in pixels.
  virtual PixelPoint PixelSize() const = 0;

 protected:
  virtual SDL_Renderer* Device() = 0;

 private:
  void SplitLargeTriangle(const Vertex& a, const Vertex& b, const Vertex& c);

  /// The triangles of one draw call, cut small for the software renderer.
  std::vector<Vertex> m_smallVertices;
  std::vector<int> m_smallIndices;
};
