#pragma once

#include <optional>

#include "engine/core/list.h"

/// The count of the boosts, or of the coins, on the map, and the grid points that they hold: one each at most.
class PickupStock {
 public:
  explicit PickupStock(int cap) : m_cap(cap) {}

  /// An empty map of that many points.
  void Reset(int pointCount);
  /// Counts one more at a random free point; none when the cap is reached or no point is free.
  std::optional<int> ClaimPoint();
  /// Counts one more that holds no point; false when the cap is reached.
  bool ClaimLoose();
  /// One has left the map. A negative index frees no point.
  void Release(int pointIndex);

  /// Unreached: the game never runs this.
  int Count() const { return m_count; }

 private:
  int m_cap;
  int m_count = 0;
  List<bool> m_isPointHeld;
};
