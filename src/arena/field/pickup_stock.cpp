/*
 * Hands out places under a cap, with or without a grid point.
 */
#include "arena/field/pickup_stock.h"

#include "engine/core/random.h"

void PickupStock::Reset(int pointCount) {
  m_count = 0;
  m_isPointHeld.assign(static_cast<size_t>(pointCount), false);
}

std::optional<int> PickupStock::ClaimPoint() {
  // The free point is looked for first: otherwise a full grid would raise the count, and the loop
  // below would never end.
  if (!m_isPointHeld.Contains(false) || !ClaimLoose()) return std::nullopt;
  while (true) {
    const int point = Random::Range(0, m_isPointHeld.Count());
    if (m_isPointHeld[point]) continue;
    m_isPointHeld[point] = true;
    return point;
  }
}

bool PickupStock::ClaimLoose() {
  if (m_count >= m_cap) return false;
  ++m_count;
  return true;
}

void PickupStock::Release(int pointIndex) {
  if (pointIndex >= 0) m_isPointHeld[pointIndex] = false;
  --m_count;
}
