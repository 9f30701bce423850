#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

/// A point or a direction. The y axis points up, in the world and on the screen alike.
using Vec2 = glm::vec2;

constexpr float kPi = 3.14159265358979F;
constexpr float kDegreesPerRadian = 57.29578F;
constexpr float kRadiansPerDegree = kPi / 180;

constexpr float Clamp01(float value) { return std::clamp(value, 0.F, 1.F); }

/// The value `t` of the way from `from` to `to`; `t` may lie outside 0 to 1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

/// Component by component, as glm::abs branches on each sign, where this runs for every collider and culled child.
inline Vec2 Magnitudes(Vec2 v) { return {std::abs(v.x), std::abs(v.y)}; }

inline float SquaredLength(Vec2 v) { return v.x * v.x + v.y * v.y; }
inline float Length(Vec2 v) { return std::sqrt(SquaredLength(v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }

/// `v` at length 1, or zero when it is too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
  const float length = Length(v);
  return length > 1e-5F ? v / length : Vec2(0);
}

/// The unit vector at `degrees` counter-clockwise from the x axis.
inline Vec2 Direction(float degrees) {
  return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

/// The angle of `v` counter-clockwise from the x axis, -180 to 180 degrees.
inline float Heading(Vec2 v) { return std::atan2(v.y, v.x) * kDegreesPerRadian; }

/// `v` turned by the angle of the unit vector `turn`.
inline Vec2 Rotated(Vec2 v, Vec2 turn) { return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x}; }

/// An axis-aligned rectangle.
struct Bounds {
  Vec2 min{0};
  Vec2 max{0};

  static Bounds Around(Vec2 center, Vec2 halfSize) { return {center - halfSize, center + halfSize}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5F; }
  /// The point at a fraction of the size from the lower left corner.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Contains(const Bounds& other) const { return Contains(other.min) && Contains(other.max); }
  bool Overlaps(const Bounds& other) const {
    return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y;
  }
  /// What the two have in common, which may be empty.
  Bounds Intersection(const Bounds& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool operator==(const Bounds&) const = default;
};

/// A map from one coordinate space to another: where the axes and the origin land.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0};

  Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
  /// The map that applies `inner` first, then this one.
  Affine operator*(const Affine& inner) const {
    return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
  }

  /// The way back. A map that flattens its space sends everything to the origin.
  Affine Inverse() const {
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (area == 0) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / area, Vec2(-yAxis.x, xAxis.x) / area};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }

  /// The smallest rectangle that holds the mapped `box`.
  Bounds Enclose(const Bounds& box) const {
    const Vec2 half = box.Size() * 0.5F;
    return Bounds::Around(Point(box.Center()), glm::abs(xAxis) * half.x + glm::abs(yAxis) * half.y);
  }
};
