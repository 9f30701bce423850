#pragma once

#include <cstdint>

#include "engine/core/geometry.h"

/// A small generator that gives the same numbers for a seed on every machine.
class RandomGenerator {
 public:
  explicit RandomGenerator(int64_t seed) : m_state(static_cast<uint64_t>(seed)) {}

  /// A whole number from `min` up to but without `max`; `min` when the range is empty.
  int Range(int min, int max);
  /// A number from `min` to `max`, both included.
  float Range(float min, float max);
  /// A number from 0 up to but without 1.
  double Fraction();
  uint32_t Bits();

 private:
  uint64_t m_state;
};

/// The app's random numbers, all of which follow from its seed.
class Random {
 public:
  static int Range(int min, int max) { return Get().m_rules.Range(min, max); }
  static float Range(float min, float max) { return Get().m_rules.Range(min, max); }
  /// One element of `items`. Throws when there is none.
  template <class Items>
  static const auto& Pick(const Items& items) {
    return items.at(static_cast<size_t>(Range(0, static_cast<int>(items.size()))));
  }
  static Vec2 PointIn(const Bounds& box) { return {Range(box.min.x, box.max.x), Range(box.min.y, box.max.y)}; }
  /// A seed for a generator of the caller's own.
  static int NewSeed() { return static_cast<int>(Get().m_seeds.Bits()); }
  /// For what is only seen, such as particles, so that a new effect never changes how a seed plays.
  static RandomGenerator& Cosmetic() { return Get().m_cosmetic; }

  Random();

 private:
  static Random& Get();

  RandomGenerator m_seeds;
  RandomGenerator m_rules;
  RandomGenerator m_cosmetic;
};
