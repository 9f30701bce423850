#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace TL {

/// What timers are looked up by: a text, compared by content, or an object, compared by identity.
class TimerId {
 public:
  /// Matches nothing.
  TimerId() = default;
  /// Unreached: the game never runs this.
  TimerId(std::string_view text) : m_text(text) {}
  TimerId(const std::string& text) : m_text(text) {}
  TimerId(const char* text) : m_text(text) {}
  template <class T>
  requires std::is_class_v<T> TimerId(const T* object) : m_object(object) {
    // A component is the same id through whichever of its classes it is seen.
    if constexpr (std::derived_from<T, Tracked>) m_object = static_cast<const Tracked*>(object);
  }

  explicit operator bool() const { return m_object || !m_text.empty(); }
  bool operator==(const TimerId&) const = default;
  size_t Hash() const;

 private:
  friend class Timer;

  std::string_view m_text;
  const void* m_object = nullptr;
};

/// Calls back after a time, once or over and over.
///
///   StartTimer(this, 0.5F, [this] { Refresh(); }).SetId("UIMatch").SetLoops(-1);
///   TL::Timer::Kill("UIMatch");
///
/// Finished timers are reused, so keep one as a `Handle<TL::Timer>`, which turns false then. Each period is measured
/// from the frame that ended the last: a repeating timer drifts and never catches up.
class Timer final : public Tracked {
 public:
  /// Is given the seconds elapsed in the current period.
  using UpdateCallback = std::function<void(float)>;
  static constexpr int kEndless = -1;

  /// Nothing ends this timer with its caller: a component uses `StartTimer` or `SetOwner`.
  static Timer& Start(float duration, Action onComplete, UpdateCallback onUpdate = {}, bool isRealTime = false);

  // The setters do nothing on a timer that is done.

  /// Replaces the id, also the component that `StartTimer` set.
  Timer& SetId(TimerId id);
  /// The timer ends when `owner` is destroyed; being inactive does not stop it.
  Timer& SetOwner(Handle<SceneObject> owner);
  /// Any negative count is endless, and 0 counts as 1.
  Timer& SetLoops(int loops);
  /// Replaces the period, or adds to it when `cover` is false or `duration` is negative.
  /// Unreached: the game never runs this.
  Timer& SetDuration(float duration, bool cover = true);

  /// Further callbacks, which run after the ones it was started with.
  /// Unreached: the game never runs this.
  Signal<>& OnComplete() { return m_completed; }
  /// Unreached: the game never runs this.
  Signal<float>& OnUpdate();

  /// Ends it without a callback.
  void Kill();
  /// Unreached: the game never runs this.
  Timer& Pause();
  /// Unreached: the game never runs this.
  Timer& Resume();
  /// Ends it with one callback, or with one for each period left. An endless timer runs on.
  /// Unreached: the game never runs this.
  void Complete(bool includeLoops = false);
  /// Unreached: the game never runs this.
  void Restart();

  bool IsComplete() const { return m_run.isComplete; }
  bool IsPaused() const { return m_run.elapsedBeforePause.has_value(); }
  bool IsKilled() const { return m_run.elapsedBeforeKill.has_value(); }
  /// Complete or killed. A timer whose owner is gone is killed by the asking.
  bool IsDone();

  float Duration(bool includeLoops = false) const;
  float ElapsedTime(bool includeLoops = false) const;
  /// Unreached: the game never runs this.
  float RemainingTime(bool includeLoops = false) const { return Duration(includeLoops) - ElapsedTime(includeLoops); }
  /// These three are on the timer's own clock.
  double FireTime() const { return m_run.startTime + m_duration; }
  double WorldTime() const;
  /// Unreached: the game never runs this.
  float TimeDelta() const;

  // Each of these returns how many timers it reached, counting those that ended since the last frame.

  static int Kill(TimerId id);
  /// Unreached: the game never runs this.
  static int Pause(TimerId id);
  /// Unreached: the game never runs this.
  static int Resume(TimerId id);
  /// Unreached: the game never runs this.
  static int Complete(TimerId id, bool includeLoops);
  /// Restarts reach finished timers too, until they are reused.
  /// Unreached: the game never runs this.
  static int Restart(TimerId id);
  /// Unreached: the game never runs this.
  static int KillAll();
  /// Unreached: the game never runs this.
  static int PauseAll();
  /// Unreached: the game never runs this.
  static int ResumeAll();
  /// Unreached: the game never runs this.
  static int CompleteAll(bool includeLoops = false);
  /// Unreached: the game never runs this.
  static int RestartAll();
  /// Forgets every timer, without callbacks.
  /// Unreached: the game never runs this.
  static void Clear();

 private:
  friend class TimerSchedule;

  /// What a restart resets.
  struct Run {
    double startTime = 0;
    int currentLoops = 0;
    bool isComplete = false;
    std::optional<float> elapsedBeforeKill;
    std::optional<float> elapsedBeforePause;
  };

  static constexpr size_t kNotRunning = SIZE_MAX;

  TimerId Id() const;
  void StoreId(TimerId id);
  bool HasLostOwner() const { return m_owner.IsBound() && !m_owner.IsAlive(); }
  /// The game time before which a tick would find nothing to do.
  double NextTickTime() const;
  /// True when it has finished.
  bool Tick();
  void FireComplete();
  void MarkKilled();

  Lifetime m_owner;
  Run m_run;
  float m_duration = 0;
  int m_loops = 1;
  bool m_isRealTime = false;
  bool m_wantsUpdates = false;
  Action m_onComplete;
  UpdateCallback m_onUpdate;
  Signal<> m_completed;
  Signal<float> m_updated;
  std::string m_idText;
  const void* m_idObject = nullptr;

  // The schedule's bookkeeping: its place in the running order, and in the chain of timers whose ids hash alike.
  size_t m_place = kNotRunning;
  Timer* m_nextInChain = nullptr;
  Timer** m_linkInChain = nullptr;
};

}  // namespace TL

namespace TimerExtensions {

/// A timer that ends with `component`, and has it as its id until it is given another.
TL::Timer& StartTimer(const Component* component, float duration, Action onComplete,
                      TL::Timer::UpdateCallback onUpdate = {}, bool isRealTime = false);

template <class Owner, class Method, class Class>
TL::Timer& StartTimer(Owner* component, float duration, Method Class::*onComplete) {
  return StartTimer(component, duration, [component, onComplete] { (component->*onComplete)(); });
}

}  // namespace TimerExtensions

using TimerExtensions::StartTimer;

/// Ends `timer` if it is still running.
inline void KillTimer(const Handle<TL::Timer>& timer) {
  if (timer) timer->Kill();
}
