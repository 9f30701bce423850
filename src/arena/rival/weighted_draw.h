#pragma once

#include <numeric>

#include "engine/core/list.h"
#include "engine/core/random.h"

/// An index into `weights`, each as likely as its weight; 0 when they are all 0.
inline int DrawByWeight(const List<int>& weights) {
  int roll = Random::Range(0, std::reduce(weights.begin(), weights.end()));
  for (int index = 0; index < weights.Count(); ++index) {
    roll -= weights[index];
    if (roll < 0) return index;
  }
  return 0;
}
