#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

class Clock;

/// The process-wide states of the app that is running, one of each type, with the clock and the seed that all its times
/// and random numbers come from. `App` is made of this and owns them; the vocabulary below the app (the log, random
/// numbers, dates) reaches its own through here. One exists at a time, and it is an `App`, which alone can make one.
class AppStates {
 public:
  AppStates(const AppStates&) = delete;
  AppStates& operator=(const AppStates&) = delete;

  static bool Exists() { return s_current != nullptr; }
  static const Clock& WallClock() { return *s_current->m_clock; }
  static int64_t Seed() { return s_current->m_seed; }

  /// The app's one `T`, made on first use. This is where the state behind every singleton and facade lives.
  /// States are destroyed newest first. An interface is not made: it throws until it is installed.
  template <class T>
  static T& Get() {
    if (T* state = Find<T>()) [[likely]] {
      return *state;
    }
    if constexpr (std::is_abstract_v<T>) {
      ThrowNotInstalled(typeid(T));
    } else {
      return Install<T>(std::make_shared<T>());
    }
  }

  /// The app's `T` if it has one.
  template <class T>
  static T* Find() {
    const std::vector<void*>& states = s_current->m_stateByType;
    return s_typeIndex<T> < states.size() ? static_cast<T*>(states[s_typeIndex<T>]) : nullptr;
  }

  /// Makes `state` the app's `T`. This is how a later layer fills an interface that an earlier one declares.
  template <class T>
  static T& Install(std::shared_ptr<T> state) {
    T& installed = *state;
    s_current->Adopt(s_typeIndex<T>, std::move(state));
    return installed;
  }

 private:
  friend class App;

  /// The clock outlives the states.
  AppStates(const Clock& clock, int64_t seed);
  ~AppStates();
  /// Newest first. The app calls it while its own members still stand, since states reach them.
  void DestroyStates();

  struct State {
    size_t typeIndex;
    std::shared_ptr<void> object;
  };

  void Adopt(size_t typeIndex, std::shared_ptr<void> state);
  [[noreturn]] static void ThrowNotInstalled(const std::type_info& type);

  static inline AppStates* s_current = nullptr;
  static inline size_t s_typeCount = 0;
  template <class T>
  static inline const size_t s_typeIndex = s_typeCount++;

  const Clock* m_clock;
  int64_t m_seed;
  std::vector<void*> m_stateByType;
  std::vector<State> m_states;
};
