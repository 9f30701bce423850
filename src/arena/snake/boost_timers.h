#pragma once

#include <algorithm>
#include <array>
#include <utility>

#include "framework/game_consts.h"

/// Which of a snake's five boosts are running, and for how much longer.
class BoostTimers {
 public:
  bool IsBoost(int propID) const { return std::ranges::find(m_boosts, propID, &Boost::id) != m_boosts.end(); }

  /// Unreached: the game never runs this.
  bool IsActive(int propID) const {
    return std::ranges::any_of(m_boosts, [&](const Boost& boost) { return boost.id == propID && boost.active; });
  }

  /// A boost that is running starts over.
  void Start(int propID, float seconds) {
    for (Boost& boost : m_boosts) {
      if (boost.id == propID) boost = {propID, seconds, true};
    }
  }

  /// Calls `end` with the id of each boost whose time ran out in the call before.
  void CountDown(float seconds, auto&& end) {
    for (Boost& boost : m_boosts) {
      if (boost.secondsLeft > 0) {
        boost.secondsLeft -= seconds;
      } else if (std::exchange(boost.active, false)) {
        end(boost.id);
      }
    }
  }

  /// Stops all five, running or not, and calls `end` with the id of each.
  void Reset(auto&& end) {
    for (Boost& boost : m_boosts) {
      boost = {boost.id};
      end(boost.id);
    }
  }

 private:
  struct Boost {
    int id = 0;
    float secondsLeft = 0;
    bool active = false;
  };

  std::array<Boost, 5> m_boosts{{{GameConsts::PropVisibilityID},
                                 {GameConsts::PropMobilityID},
                                 {GameConsts::PropMagnetID},
                                 {GameConsts::PropAccelerateID},
                                 {GameConsts::PropMultiplierID}}};
};
