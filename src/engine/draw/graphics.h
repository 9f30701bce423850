#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

// What the engine asks of a graphics device. Here, and only here, positions are pixels from the top left.

using PixelPoint = glm::ivec2;

struct PixelRect {
  PixelPoint corner{0};
  PixelPoint size{0};

  bool operator==(const PixelRect&) const = default;
};

/// A colour as a device takes it. The opacity is not multiplied in.
struct Rgba {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  static Rgba From(const Color& color) {
    const auto byte = [](float channel) {
      return static_cast<uint8_t>(channel > 0 ? Clamp01(channel) * 255 + 0.5F : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  }
  bool operator==(const Rgba&) const = default;
};

/// A picture in memory, row by row.
struct Bitmap {
  PixelPoint size{0};
  std::vector<Rgba> pixels;

  static Bitmap Filled(PixelPoint size, Rgba color) {
    return {size, std::vector<Rgba>(static_cast<size_t>(size.x * size.y), color)};
  }
  Rgba& At(int x, int y) { return pixels[static_cast<size_t>(y * size.x + x)]; }
  const Rgba& At(int x, int y) const { return pixels[static_cast<size_t>(y * size.x + x)]; }
};

/// A picture on the device, sampled smoothly.
class Texture {
 public:
  virtual ~Texture() = default;
  virtual void Write(PixelPoint corner, const Bitmap& bitmap) = 0;
};

enum class Blend {
  Normal,
  /// Brightens what lies beneath.
  Additive,
  /// Overwrites it, opacity too.
  Replace
};

struct Vertex {
  Vec2 position;
  Rgba color;
  /// From 0 to 1 across the texture.
  Vec2 uv;
};

/// What the triangles of one draw call share.
struct DrawState {
  /// Null for the screen.
  Texture* target = nullptr;
  /// Null for plain colours.
  Texture* texture = nullptr;
  Blend blend = Blend::Normal;
  PixelRect clip;

  bool operator==(const DrawState&) const = default;
};

class Graphics {
 public:
  virtual ~Graphics() = default;

  /// Both throw when the device cannot make it. What a new texture holds is undefined.
  virtual std::unique_ptr<Texture> NewTexture(PixelPoint size) = 0;
  virtual std::unique_ptr<Texture> NewRenderTarget(PixelPoint size) = 0;
  /// Throws when `png` is damaged.
  virtual Bitmap Decode(std::string_view png) = 0;

  /// Each three of `indices` are a triangle.
  virtual void Draw(const DrawState& state, std::span<const Vertex> vertices, std::span<const int> indices) = 0;
  virtual Bitmap ReadScreen() = 0;
};
