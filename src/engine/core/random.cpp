/*
 * The app's seed starts m_seeds, whose draws seed m_rules and m_cosmetic, so drawing from one
 * leaves the other's sequence unchanged.
 */
#include "engine/core/random.h"

#include "engine/core/app_states.h"

// SplitMix64: neighbouring seeds give unrelated numbers from the first draw on.
uint32_t RandomGenerator::Bits() {
  uint64_t mixed = m_state += 0x9E3779B97F4A7C15;
  mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
  return static_cast<uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

int RandomGenerator::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, as max - min can overflow int.
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  // Range(0, 6) with Bits() at 0x80000000 gives 3; max itself is never reached.
  return static_cast<int>(min + static_cast<int64_t>((Bits() * span) >> 32));
}

float RandomGenerator::Range(float min, float max) {
  // A float holds 24 bits exactly, and the top value makes the factor exactly 1.
  constexpr uint32_t kSteps = (1U << 24) - 1;
  return min + (max - min) * (static_cast<float>(Bits() & kSteps) / kSteps);
}

double RandomGenerator::Fraction() { return Bits() / 0x1p32; }

Random::Random() : m_seeds(AppStates::Seed()), m_rules(m_seeds.Bits()), m_cosmetic(m_seeds.Bits()) {}

Random& Random::Get() { return AppStates::Get<Random>(); }
