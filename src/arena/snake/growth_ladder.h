#pragma once

#include "data/table.h"

/// A snake's place on a chain of growth rows, each of which applies from a score. A step whose row is missing is
/// passed over for the nearest one above it, so that the snake still grows.
template <class Row>
class GrowthLadder {
 public:
  /// Back to the foot of the chain.
  void Reset() {
    m_next = TableHolder<Row>::Para().FindOrNextAbove(1);
    if (m_next) m_score = m_next->UPGRADE_SCORE[1];
  }

  /// Calls `apply` with each row that `score` has newly reached.
  void Climb(int score, auto&& apply) {
    while (m_next && score >= m_score) {
      apply(*m_next);
      const int id = m_next->NEXT_ID;
      m_next = id == 0 ? nullptr : TableHolder<Row>::Para().FindOrNextAbove(id);
      // A row without a score of its own comes with the one before.
      if (m_next && m_next->UPGRADE_SCORE.HasIndex(1)) m_score = m_next->UPGRADE_SCORE[1];
    }
  }

 private:
  /// The next row, or null after the last. Rows stay where they are for the life of the app.
  const Row* m_next = nullptr;
  int m_score = 0;
};
