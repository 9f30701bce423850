#pragma once

#include "engine/app/app.h"
#include "engine/core/geometry.h"

/// The screen as the game sees it: in units, with the origin at the lower left. It measures at least
/// `kAuthoredSize` and grows along one axis to match the window's shape, whatever its pixels.
class Screen {
 public:
  static constexpr Vec2 kAuthoredSize{1920, 1080};

  static Vec2 Size() { return PixelSize() / PixelsPerUnit(); }
  static float Aspect() { return PixelSize().x / PixelSize().y; }

  static Vec2 PixelSize() { return App::Get<Screen>().m_pixels; }
  static void SetPixelSize(Vec2 pixels) { App::Get<Screen>().m_pixels = glm::max(pixels, Vec2(1)); }
  static float PixelsPerUnit() { return std::min(PixelSize().x / kAuthoredSize.x, PixelSize().y / kAuthoredSize.y); }

  /// Pixels count from the top left.
  static Vec2 FromPixels(Vec2 pixel) { return Vec2(pixel.x, PixelSize().y - pixel.y) / PixelsPerUnit(); }
  static Vec2 ToPixels(Vec2 point) { return Vec2(point.x, Size().y - point.y) * PixelsPerUnit(); }

 private:
  Vec2 m_pixels{1280, 720};
};
