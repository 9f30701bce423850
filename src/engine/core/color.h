/*
 * Colours are plain values, and the operators treat all four channels alike, opacity included.
 * Nothing is clamped, so sums and differences can leave 0 to 1.
 */
#pragma once

#include <cstdint>

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  /// From 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    // Hex(0xFF8000) shifts by 16, 8 and 0 to get 255, 128 and 0, which become 1, about 0.502 and
    // 0.
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// The grey of the same brightness.
  constexpr Color Greyed() const {
    // The weights add up to 1, so white stays white and black stays black.
    const float brightness = 0.299F * r + 0.587F * g + 0.114F * b;
    return {brightness, brightness, brightness, a};
  }
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  bool operator==(const Color&) const = default;
};
