#pragma once

#include <memory>

#include "engine/draw/graphics.h"

/// A picture that is drawn into and then shown, such as the minimap. Share it through a `std::shared_ptr`.
class RenderTexture {
 public:
  explicit RenderTexture(PixelPoint size) : m_size(glm::max(size, PixelPoint(1))) {}

  PixelPoint Size() const { return m_size; }

 private:
  friend class Painter;

  PixelPoint m_size;
  /// Made when it is first drawn into; until then it shows nothing.
  std::shared_ptr<Texture> m_texture;
};
