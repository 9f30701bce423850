#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

struct PixelBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

/// A sprite's pixels on their way into an atlas. Opacity is not multiplied in. Failures throw.
class AtlasPicture {
 public:
  /// Red, green, blue and opacity.
  using Pixel = std::array<uint8_t, 4>;

  AtlasPicture(int width, int height);
  static AtlasPicture ReadPng(const std::filesystem::path& file);
  void WritePng(const std::filesystem::path& file) const;

  /// At half the resolution; an odd last row or column becomes a whole one.
  AtlasPicture Halved() const;
  /// Holds all that can be seen, and one clear pixel around it where there is room.
  PixelBox InkBox() const;
  /// `box` with a rim of one pixel, made to be sampled smoothly: the picture's own edge repeats into the rim, so that
  /// tiles meet without a seam, and clear pixels take their neighbours' colour, so that edges have no dark fringe.
  AtlasPicture Cut(const PixelBox& box) const;

 private:
  Pixel& At(int x, int y) { return m_pixels[static_cast<size_t>(y * m_width + x)]; }
  const Pixel& Nearest(int x, int y) const;
  /// The mean of a square of pixels, in which each colour counts as much as it is opaque.
  Pixel Mean(int left, int top, int side) const;

  int m_width;
  int m_height;
  std::vector<Pixel> m_pixels;
};
