#pragma once

#include <vector>

#include "sound/recipe.h"

namespace sound {

constexpr int kSampleRate = 44100;

/// Mixes the recipe's notes into mono samples from -1 to 1, scaled to its peak. A recipe always gives the same samples.
std::vector<double> Synthesise(const Recipe& recipe);

}  // namespace sound
