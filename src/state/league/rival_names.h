#pragma once

#include <string>

#include "engine/core/list.h"

/// Deals out the RANK_NAME names at random, each once.
class RivalNames {
 public:
  RivalNames();

  /// Throws when none is left.
  const std::string& Draw();

 private:
  List<int> m_unusedIds;
};
