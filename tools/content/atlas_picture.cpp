/*
 * Reads and writes PNG files through libpng's simplified interface as RGBA bytes, top row first,
 * and derives halved, boxed and rimmed pictures. Halved and Cut both average through Mean, which
 * reads pixels through Nearest, so a square that reaches past the picture repeats its edge instead
 * of leaving the buffer. Each derived picture is a new object, and its source stays as it was.
 */
#include "atlas_picture.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr size_t kOpacity = 3;

void Check(int succeeded, const png_image& image, const std::filesystem::path& file) {
  if (!succeeded) throw std::runtime_error(file.string() + ": " + image.message);
}

}  // namespace

AtlasPicture::AtlasPicture(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width * height)) {}

AtlasPicture AtlasPicture::ReadPng(const std::filesystem::path& file) {
  png_image image{.version = PNG_IMAGE_VERSION};
  Check(png_image_begin_read_from_file(&image, file.c_str()), image, file);
  image.format = PNG_FORMAT_RGBA;
  AtlasPicture picture(static_cast<int>(image.width), static_cast<int>(image.height));
  Check(png_image_finish_read(&image, nullptr, picture.m_pixels.data(), 0, nullptr), image, file);
  return picture;
}

void AtlasPicture::WritePng(const std::filesystem::path& file) const {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(m_width),
                  .height = static_cast<png_uint_32>(m_height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  Check(png_image_write_to_file(&image, file.c_str(), 0, m_pixels.data(), 0, nullptr), image, file);
}

const AtlasPicture::Pixel& AtlasPicture::Nearest(int x, int y) const {
  return m_pixels[static_cast<size_t>(std::clamp(y, 0, m_height - 1) * m_width + std::clamp(x, 0, m_width - 1))];
}

AtlasPicture::Pixel AtlasPicture::Mean(int left, int top, int side) const {
  // Colours are weighted by opacity, so clear pixels do not darken the mean. One opaque red pixel
  // among three clear ones gives red 65025 / 255 = 255 and opacity (255 + 2) / 4 = 64.
  std::array<int, 4> sum{};
  for (int y = top; y < top + side; ++y) {
    for (int x = left; x < left + side; ++x) {
      const Pixel& pixel = Nearest(x, y);
      for (size_t channel = 0; channel < kOpacity; ++channel) sum[channel] += pixel[channel] * pixel[kOpacity];
      sum[kOpacity] += pixel[kOpacity];
    }
  }
  // With no opacity at all, the colour division below would be by zero.
  if (sum[kOpacity] == 0) return {};
  const auto share = [](int total, int count) { return static_cast<uint8_t>((total + count / 2) / count); };
  return {share(sum[0], sum[kOpacity]), share(sum[1], sum[kOpacity]), share(sum[2], sum[kOpacity]),
          share(sum[kOpacity], side * side)};
}

AtlasPicture AtlasPicture::Halved() const {
  // Rounds up: a width of 5 gives 3, and the last column averages column 4 with itself, since
  // Nearest clamps 5 to 4.
  AtlasPicture half((m_width + 1) / 2, (m_height + 1) / 2);
  for (int y = 0; y < half.m_height; ++y) {
    for (int x = 0; x < half.m_width; ++x) half.At(x, y) = Mean(2 * x, 2 * y, 2);
  }
  return half;
}

PixelBox AtlasPicture::InkBox() const {
  int left = m_width;
  int top = m_height;
  int right = 0;
  int bottom = 0;
  for (int y = 0; y < m_height; ++y) {
    for (int x = 0; x < m_width; ++x) {
      if (Nearest(x, y)[kOpacity] == 0) continue;
      left = std::min(left, std::max(x - 1, 0));
      top = std::min(top, std::max(y - 1, 0));
      // Right and bottom are exclusive, hence x + 2 to take in one clear pixel. Ink only at x = 5
      // in a width of 10 gives left 4 and right 7. Bottom needs no max, as y only grows.
      right = std::max(right, std::min(x + 2, m_width));
      bottom = std::min(y + 2, m_height);
    }
  }
  // Any ink makes right at least 1, so 0 means a wholly clear picture, which still gets a box of
  // one pixel.
  return right == 0 ? PixelBox{0, 0, 1, 1} : PixelBox{left, top, right - left, bottom - top};
}

AtlasPicture AtlasPicture::Cut(const PixelBox& box) const {
  AtlasPicture cut(box.width + 2, box.height + 2);
  for (int y = 0; y < cut.m_height; ++y) {
    for (int x = 0; x < cut.m_width; ++x) {
      Pixel& pixel = cut.At(x, y) = Nearest(box.left + x - 1, box.top + y - 1);
      if (pixel[kOpacity] > 0) continue;
      // The 3 by 3 square is centred on the same source pixel. Only its colour is kept; the
      // opacity goes back to 0.
      pixel = Mean(box.left + x - 2, box.top + y - 2, 3);
      pixel[kOpacity] = 0;
    }
  }
  return cut;
}
