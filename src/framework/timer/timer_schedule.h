#pragma once

#include <array>
#include <deque>
#include <vector>

#include "framework/timer/timer.h"

namespace TL {

/// Owns the timers and ticks the running ones in the order they were started.
///
/// The arena runs one timer for each of thousands of foods, and nearly all of them only wait. So a frame scans a
/// packed array of times and touches just the timers that are due, and ids are found through a hash table.
class TimerSchedule {
 public:
  /// The timer that finished last, or a new one.
  Timer& TakeIdle();
  void Append(Timer& timer);
  /// Makes sure that `timer` is running, taking it out of the pool if need be.
  /// Unreached: the game never runs this.
  void Revive(Timer& timer);
  /// A timer calls these when its next tick or its id has changed.
  void Reschedule(const Timer& timer);
  void Reindex(Timer& timer);

  void Tick();
  /// Unreached: the game never runs this.
  void Clear();

  /// Visits the running timers of that id, in no particular order, and counts them.
  int ForEachWithId(TimerId id, auto&& visit) {
    int count = 0;
    for (Timer* timer = id ? ChainOf(id) : nullptr; timer; timer = timer->m_nextInChain) {
      if (timer->Id() != id) continue;
      visit(*timer);
      ++count;
    }
    return count;
  }

  /// These two are in running order.
  /// Unreached: the game never runs this.
  std::vector<Timer*> Running() const;
  /// Unreached: the game never runs this.
  std::vector<Timer*> RunningWithId(TimerId id);
  /// The latest to finish comes first.
  /// Unreached: the game never runs this.
  std::vector<Timer*> Idle() const { return {m_idle.rbegin(), m_idle.rend()}; }

 private:
  static constexpr int kChainBits = 13;

  Timer*& ChainOf(TimerId id);
  static void Unindex(Timer& timer);
  void Remove(Timer& timer);
  void KillOrphans();
  void CloseGaps();

  std::deque<Timer> m_timers;
  std::vector<Timer*> m_idle;
  /// Side by side. A finished timer leaves a gap: null, and a time that never comes.
  std::vector<Timer*> m_running;
  std::vector<double> m_tickTimes;
  size_t m_gaps = 0;
  std::array<Timer*, size_t{1} << kChainBits> m_chains{};
  int64_t m_destructionsSeen = 0;
  Handle<Component> m_updater;
};

}  // namespace TL
