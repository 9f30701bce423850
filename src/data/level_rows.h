#pragma once

#include "framework/flow/level_table.h"

/// Gives the framework its levels from the LEVEL table.
class LevelRows final : public LevelTable {
 public:
  /// `standIn`, if any, is loaded for a level whose row is missing, once that is told.
  explicit LevelRows(std::optional<LevelRow> standIn = std::nullopt) : m_standIn(std::move(standIn)) {}

  std::optional<LevelRow> Find(int id) const override;

 private:
  std::optional<LevelRow> m_standIn;
};
