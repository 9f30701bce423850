/*
 * Runs timers taken from one schedule shared across the app. `Start` refills an idle timer and
 * appends it; `Tick` then reports progress, fires at the end of a period, and returns true once
 * the timer is finished. Elapsed time is worked out from the start time and the timer's clock, not
 * summed up frame by frame. Changes that can make a tick due sooner have to be passed on to the
 * schedule, which otherwise goes by `NextTickTime`.
 */
#include "framework/timer/timer.h"

#include <algorithm>
#include <limits>

#include "engine/app/time.h"
#include "engine/scene/scene_object.h"
#include "framework/timer/timer_schedule.h"

namespace TL {
namespace {

/// Without it, rounding would decide whether half a second is 30 frames or 31.
constexpr double kRoundingSlack = 1e-6;

TimerSchedule& Schedule() { return App::Get<TimerSchedule>(); }

/// For operations that run callbacks or reorder the timers, and so need a list made beforehand.
int ForEach(const std::vector<Timer*>& timers, const std::function<void(Timer&)>& operation) {
  for (Timer* timer : timers) operation(*timer);
  return static_cast<int>(timers.size());
}

}  // namespace

size_t TimerId::Hash() const {
  // Equal ids must hash alike, so this follows the comparison: address for an object, content for
  // a text.
  return m_object ? reinterpret_cast<uintptr_t>(m_object) : std::hash<std::string_view>()(m_text);
}

Timer& Timer::Start(float duration, Action onComplete, UpdateCallback onUpdate, bool isRealTime) {
  // The timer may have served another caller, so everything from its last use is overwritten,
  // listeners included.
  Timer& timer = Schedule().TakeIdle();
  timer.m_owner = {};
  timer.m_duration = duration;
  timer.m_loops = 1;
  timer.m_isRealTime = isRealTime;
  timer.m_wantsUpdates = static_cast<bool>(onUpdate);
  timer.m_onComplete = std::move(onComplete);
  timer.m_onUpdate = std::move(onUpdate);
  timer.m_completed.Clear();
  timer.m_updated.Clear();
  timer.StoreId({});
  // `WorldTime` picks its clock by `m_isRealTime`, which therefore has to be set before this.
  timer.m_run = {timer.WorldTime()};
  Schedule().Append(timer);
  return timer;
}

// The text in the result is a view of this timer's own string, good only until the id is next
// stored.
TimerId Timer::Id() const {
  TimerId id(m_idText);
  id.m_object = m_idObject;
  return id;
}

void Timer::StoreId(TimerId id) {
  // Copies the text, since a `TimerId` only views it and the caller's string may be gone by the
  // next lookup.
  m_idText = id.m_text;
  m_idObject = id.m_object;
}

Timer& Timer::SetId(TimerId id) {
  if (!id || IsDone()) return *this;
  StoreId(id);
  Schedule().Reindex(*this);
  return *this;
}

Timer& Timer::SetOwner(Handle<SceneObject> owner) {
  if (owner && !IsDone()) m_owner = owner->GetLifetime();
  return *this;
}

Timer& Timer::SetLoops(int loops) {
  if (IsDone()) return *this;
  m_loops = loops == 0 ? 1 : std::max(loops, kEndless);
  // Counting starts over: `SetLoops(3)` after two finished periods allows three more.
  m_run.currentLoops = 0;
  return *this;
}

Timer& Timer::SetDuration(float duration, bool cover) {
  if (IsDone()) return *this;
  // On a period of 3, a duration of 2 gives 2, or 5 without `cover`; -1 gives 2 either way, and -4
  // stops at 0.
  m_duration = duration >= 0 && cover ? duration : std::max(m_duration + duration, 0.F);
  // A paused timer must not have more time behind it than its shortened period holds.
  if (duration < 0 && IsPaused()) m_run.elapsedBeforePause = std::min(*m_run.elapsedBeforePause, m_duration);
  Schedule().Reschedule(*this);
  return *this;
}

Signal<float>& Timer::OnUpdate() {
  m_wantsUpdates = true;
  Schedule().Reschedule(*this);
  return m_updated;
}

bool Timer::IsDone() {
  if (!IsComplete() && !IsKilled() && HasLostOwner()) MarkKilled();
  return IsComplete() || IsKilled();
}

void Timer::Kill() {
  if (!IsDone()) MarkKilled();
}

void Timer::MarkKilled() {
  // Has to come before the pause is cleared, because a paused timer's elapsed time is read from
  // there.
  m_run.elapsedBeforeKill = ElapsedTime();
  m_run.elapsedBeforePause.reset();
  Schedule().Reschedule(*this);
}

Timer& Timer::Pause() {
  if (IsPaused() || IsDone()) return *this;
  m_run.elapsedBeforePause = ElapsedTime();
  Schedule().Reschedule(*this);
  return *this;
}

Timer& Timer::Resume() {
  if (!IsDone()) m_run.elapsedBeforePause.reset();
  // The start time needs no change, as `Tick` moved it along during the pause. Nor does the
  // schedule need telling: a tick that comes too early finds nothing to do.
  return *this;
}

void Timer::Complete(bool includeLoops) {
  if (m_loops == kEndless || IsDone()) return;
  if (!includeLoops) FireComplete();
  // With three loops and one behind it, this fires twice; without `includeLoops` the callback runs
  // once.
  while (includeLoops && m_run.currentLoops < m_loops) {
    ++m_run.currentLoops;
    FireComplete();
  }
  m_run.isComplete = true;
  m_run.elapsedBeforePause.reset();
  Schedule().Reschedule(*this);
}

void Timer::Restart() {
  // Does not ask `IsDone`, so a finished timer can run again. Duration, loops, callbacks and id
  // stay.
  m_run = {WorldTime()};
  Schedule().Revive(*this);
}

float Timer::Duration(bool includeLoops) const {
  if (!includeLoops) return m_duration;
  return m_loops == kEndless ? std::numeric_limits<float>::infinity() : m_duration * static_cast<float>(m_loops);
}

float Timer::ElapsedTime(bool includeLoops) const {
  if (IsComplete()) return Duration(includeLoops);
  const double now = WorldTime();
  const auto running = static_cast<float>(now - m_run.startTime);
  // Once the period is over this is exactly its length, so a frame arriving at 0.52 reports 0.5
  // for a timer of 0.5.
  const float elapsed = now >= FireTime() - kRoundingSlack
                            ? m_duration
                            : m_run.elapsedBeforeKill.value_or(m_run.elapsedBeforePause.value_or(running));
  return includeLoops ? elapsed + m_duration * static_cast<float>(m_run.currentLoops) : elapsed;
}

double Timer::WorldTime() const { return m_isRealTime ? Time::RealTime() : Time::Now(); }
float Timer::TimeDelta() const { return m_isRealTime ? Time::RealDeltaTime() : Time::DeltaTime(); }

double Timer::NextTickTime() const {
  // Zero asks for a tick every frame. Real-time timers need it because their fire time is on
  // another clock, paused ones to move their start along, and ended ones so that `Tick` can report
  // them finished.
  const bool everyFrame = m_wantsUpdates || m_isRealTime || IsPaused() || IsKilled() || IsComplete();
  return everyFrame ? 0 : FireTime() - kRoundingSlack;
}

bool Timer::Tick() {
  if (IsDone()) return true;
  if (IsPaused()) {
    // Keeps the elapsed time fixed: paused after 2 seconds, at time 10 the start becomes 8.
    m_run.startTime = WorldTime() - *m_run.elapsedBeforePause;
    return false;
  }
  if (m_wantsUpdates) {
    const float elapsed = ElapsedTime();
    if (m_onUpdate) RunContained("a timer's update", [&] { m_onUpdate(elapsed); });
    m_updated.Emit(elapsed);
  }
  if (WorldTime() < FireTime() - kRoundingSlack) return false;

  FireComplete();
  // The count only climbs from 0, so it does not meet the -1 of an endless timer, which goes on to
  // a new period.
  if (++m_run.currentLoops == m_loops) {
    m_run.isComplete = true;
    return true;
  }
  m_run.startTime = WorldTime();
  return false;
}

void Timer::FireComplete() {
  if (m_onComplete) RunContained("a timer's completion", m_onComplete);
  m_completed.Emit();
}

int Timer::Kill(TimerId id) {
  return Schedule().ForEachWithId(id, [](Timer& timer) { timer.Kill(); });
}

int Timer::Pause(TimerId id) {
  return Schedule().ForEachWithId(id, [](Timer& timer) { timer.Pause(); });
}

int Timer::Resume(TimerId id) {
  return Schedule().ForEachWithId(id, [](Timer& timer) { timer.Resume(); });
}

int Timer::Complete(TimerId id, bool includeLoops) {
  return ForEach(Schedule().RunningWithId(id), [=](Timer& timer) { timer.Complete(includeLoops); });
}

int Timer::Restart(TimerId id) {
  // An empty id would otherwise equal that of every idle timer without one.
  if (!id) return 0;
  std::vector<Timer*> idle = Schedule().Idle();
  std::erase_if(idle, [&](const Timer* timer) { return timer->Id() != id; });
  const auto restart = [](Timer& timer) { timer.Restart(); };
  const int running = Schedule().ForEachWithId(id, restart);
  return running + ForEach(idle, restart);
}

int Timer::KillAll() {
  return ForEach(Schedule().Running(), [](Timer& timer) { timer.Kill(); });
}

int Timer::PauseAll() {
  return ForEach(Schedule().Running(), [](Timer& timer) { timer.Pause(); });
}

int Timer::ResumeAll() {
  return ForEach(Schedule().Running(), [](Timer& timer) { timer.Resume(); });
}

int Timer::CompleteAll(bool includeLoops) {
  return ForEach(Schedule().Running(), [=](Timer& timer) { timer.Complete(includeLoops); });
}

int Timer::RestartAll() {
  const auto restart = [](Timer& timer) { timer.Restart(); };
  const int running = ForEach(Schedule().Running(), restart);
  return running + ForEach(Schedule().Idle(), restart);
}

void Timer::Clear() { Schedule().Clear(); }

}  // namespace TL

// `component` must not be null. Owner and id are separate: replacing the id later changes how the
// timer is found, not what it ends with.
TL::Timer& TimerExtensions::StartTimer(const Component* component, float duration, Action onComplete,
                                       TL::Timer::UpdateCallback onUpdate, bool isRealTime) {
  return TL::Timer::Start(duration, std::move(onComplete), std::move(onUpdate), isRealTime)
      .SetOwner(component->Object())
      .SetId(component);
}
