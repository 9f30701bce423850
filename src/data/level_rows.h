#pragma once

#include "framework/flow/level_table.h"

/// Gives the framework its levels from the LEVEL table.
class LevelRows final : public LevelTable {
 public:
  std::optional<LevelRow> Find(int id) const override;
};
