#pragma once

#include "engine/core/random.h"
#include "engine/scene/component.h"

class SnakeBase;

struct ArenaLoad {
  int snakes = 0;
  int segments = 0;
  int foods = 0;
};

/// Keeps the running match at one load. Rivals die and are replaced as usual; the player cannot die, so
/// that no dialog stops the match.
class HeldArena final : public Component {
 public:
  explicit HeldArena(const ArenaLoad& load) : m_load(load) {}

  void Awake() override;

  /// Undoes what the last frame did to the load. Call it between frames, outside what is timed.
  void Restore();
  /// Nothing was eaten, born or killed since `Restore`.
  bool WasQuiet() const { return Census() == m_census; }

 private:
  struct Tally {
    int mealsAndDeaths = 0;
    int lastSnakeID = 0;

    bool operator==(const Tally&) const = default;
  };

  Tally Census() const;
  void RestoreSnakes();
  void RestoreLength(SnakeBase& snake) const;
  void RestoreFoods();

  ArenaLoad m_load;
  RandomGenerator m_random{1};
  Tally m_census;
  int m_frame = 0;
  int m_mealsAndDeaths = 0;
};
