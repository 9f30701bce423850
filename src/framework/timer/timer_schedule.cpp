#include "framework/timer/timer_schedule.h"

#include <algorithm>
#include <limits>

#include "engine/app/time.h"
#include "engine/scene/scenes.h"

namespace TL {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
/// Timers of no length that keep starting each other must not hold a frame for ever.
constexpr size_t kMaxNewcomersPerFrame = 10'000;

/// Gives the timers their place among the frame's updates.
class TimerUpdater final : public Component {
 public:
  void Update() override { App::Get<TimerSchedule>().Tick(); }
};

}  // namespace

Timer& TimerSchedule::TakeIdle() {
  if (m_idle.empty()) return m_timers.emplace_back();
  Timer& timer = *m_idle.back();
  m_idle.pop_back();
  return timer;
}

void TimerSchedule::Append(Timer& timer) {
  if (!m_updater && !App::IsQuitting()) m_updater = Scenes::KeptRoot().AddChild("TimerUpdater").Add<TimerUpdater>();
  timer.m_place = m_running.size();
  m_running.push_back(&timer);
  m_tickTimes.push_back(timer.NextTickTime());
}

void TimerSchedule::Revive(Timer& timer) {
  if (timer.m_place != Timer::kNotRunning) return Reschedule(timer);
  std::erase(m_idle, &timer);
  Append(timer);
  Reindex(timer);
}

void TimerSchedule::Reschedule(const Timer& timer) {
  if (timer.m_place != Timer::kNotRunning) m_tickTimes[timer.m_place] = timer.NextTickTime();
}

Timer*& TimerSchedule::ChainOf(TimerId id) {
  // The multiplication spreads addresses, whose low bits are all alike.
  return m_chains[uint64_t{id.Hash()} * 0x9E3779B97F4A7C15 >> (64 - kChainBits)];
}

void TimerSchedule::Reindex(Timer& timer) {
  Unindex(timer);
  if (!timer.Id() || timer.m_place == Timer::kNotRunning) return;
  Timer*& head = ChainOf(timer.Id());
  if (head) head->m_linkInChain = &timer.m_nextInChain;
  timer.m_nextInChain = std::exchange(head, &timer);
  timer.m_linkInChain = &head;
}

void TimerSchedule::Unindex(Timer& timer) {
  if (!timer.m_linkInChain) return;
  if (timer.m_nextInChain) timer.m_nextInChain->m_linkInChain = timer.m_linkInChain;
  *std::exchange(timer.m_linkInChain, nullptr) = timer.m_nextInChain;
}

void TimerSchedule::Remove(Timer& timer) {
  Unindex(timer);
  m_running[timer.m_place] = nullptr;
  m_tickTimes[timer.m_place] = kNever;
  ++m_gaps;
  timer.m_place = Timer::kNotRunning;
  timer.ExpireHandles();
}

void TimerSchedule::Tick() {
  KillOrphans();
  CloseGaps();
  const double now = Time::Now();
  const size_t limit = m_running.size() + kMaxNewcomersPerFrame;
  for (size_t place = 0; place < limit; ++place) {
    const auto due = std::find_if(m_tickTimes.begin() + static_cast<ptrdiff_t>(place), m_tickTimes.end(),
                                  [now](double time) { return time <= now; });
    if (due == m_tickTimes.end()) return;
    place = static_cast<size_t>(due - m_tickTimes.begin());

    // What the last timer starts waits for the next frame; what any other starts is reached in this one.
    const bool isLast = place + 1 == m_running.size();
    Timer& timer = *m_running[place];
    if (timer.Tick() && timer.m_place == place) {
      Remove(timer);
      m_idle.push_back(&timer);
    } else {
      Reschedule(timer);
    }
    if (isLast) return;
  }
}

void TimerSchedule::KillOrphans() {
  if (std::exchange(m_destructionsSeen, Scenes::DestructionCount()) == Scenes::DestructionCount()) return;
  for (Timer* timer : m_running) {
    if (timer && timer->HasLostOwner()) timer->Kill();
  }
}

void TimerSchedule::CloseGaps() {
  for (; !m_running.empty() && !m_running.back(); --m_gaps) {
    m_running.pop_back();
    m_tickTimes.pop_back();
  }
  // Closing the inner gaps touches every timer, so it waits until there are many.
  if (m_gaps * 4 <= m_running.size()) return;
  size_t kept = 0;
  for (size_t place = 0; place < m_running.size(); ++place) {
    if (!m_running[place]) continue;
    m_running[place]->m_place = kept;
    m_running[kept] = m_running[place];
    m_tickTimes[kept++] = m_tickTimes[place];
  }
  m_running.resize(kept);
  m_tickTimes.resize(kept);
  m_gaps = 0;
}

void TimerSchedule::Clear() {
  // The timers themselves stay, since one of their callbacks may be the caller.
  for (Timer* timer : Running()) Remove(*timer);
  m_idle.clear();
}

std::vector<Timer*> TimerSchedule::Running() const {
  std::vector<Timer*> timers = m_running;
  std::erase(timers, nullptr);
  return timers;
}

std::vector<Timer*> TimerSchedule::RunningWithId(TimerId id) {
  std::vector<Timer*> timers;
  ForEachWithId(id, [&](Timer& timer) { timers.push_back(&timer); });
  std::ranges::sort(timers, {}, &Timer::m_place);
  return timers;
}

}  // namespace TL
