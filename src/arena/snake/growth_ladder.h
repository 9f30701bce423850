#pragma once

#include "data/table.h"

/// A snake's place on a chain of growth rows, each of which applies from a score.
template <class Row>
class GrowthLadder {
 public:
  /// Back to the foot of the chain.
  void Reset() {
    m_id = 1;
    m_score = TableHolder<Row>::Para()[m_id].UPGRADE_SCORE[1];
  }

  /// Calls `apply` with each row that `score` has newly reached.
  void Climb(int score, auto&& apply) {
    while (m_id != 0 && score >= m_score) {
      const Table<Row>& rows = TableHolder<Row>::Para();
      apply(rows[m_id]);
      m_id = rows[m_id].NEXT_ID;
      // A row without a score of its own comes with the one before.
      if (m_id != 0 && rows[m_id].UPGRADE_SCORE.HasIndex(1)) m_score = rows[m_id].UPGRADE_SCORE[1];
    }
  }

 private:
  /// The next row, or 0 after the last.
  int m_id = 0;
  int m_score = 0;
};
