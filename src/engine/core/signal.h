#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/log.h"

using Action = std::function<void()>;

/// Calls `callback` with `args`, or with none of them where it takes none.
template <class Callback, class... Args>
void CallLeavingOutArguments(const Callback& callback, Args&... args) {
  if constexpr (std::is_invocable_v<const Callback&, Args&...>) {
    callback(args...);
  } else {
    callback();
  }
}

/// The same for a method of `owner`.
template <class Owner, class Method, class... Args>
void CallMethodLeavingOutArguments(Owner* owner, Method method, Args&... args) {
  if constexpr (std::is_invocable_v<Method, Owner*, Args&...>) {
    (owner->*method)(args...);
  } else {
    (owner->*method)();
  }
}

/// `callback` (a function, or a method of `owner`) as a function that does nothing once `owner` is gone.
/// It may leave out the arguments it is called with.
template <class Owner, class Callback>
auto WhileAlive(Owner* owner, Callback callback) {
  return [owner, lifetime = owner->GetLifetime(), callback = std::move(callback)](auto&&... args) {
    if (!lifetime.IsAlive()) return;
    if constexpr (std::is_member_function_pointer_v<Callback>) {
      CallMethodLeavingOutArguments(owner, callback, args...);
    } else {
      CallLeavingOutArguments(callback, args...);
    }
  };
}

/// A list of listeners, each of which ends with its owner:  `button.onClick.Add(this, &Shop::OnBuy);`
template <class... Args>
class Signal {
 public:
  template <class Owner, class Callback>
  void Add(Owner* owner, Callback callback) {
    std::erase_if(m_listeners, [](const Listener& listener) { return !listener.owner.IsAlive(); });
    m_listeners.push_back({owner->GetLifetime(), WhileAlive(owner, std::move(callback))});
  }

  /// Drops every listener of `owner`.
  void Remove(const Tracked* owner) {
    std::erase_if(m_listeners, [&](const Listener& listener) { return listener.owner == owner->GetLifetime(); });
  }
  void Clear() { m_listeners.clear(); }
  /// Unreached: the game never runs this.
  bool IsEmpty() const { return m_listeners.empty(); }

  /// Calls the listeners in the order they were added.
  void Emit(Args... args) const {
    // A copy, since a listener may change the list.
    for (const Listener& listener : std::vector(m_listeners)) {
      RunContained("a signal's listener", [&] { listener.call(args...); });
    }
  }

 private:
  struct Listener {
    Lifetime owner;
    std::function<void(Args...)> call;
  };

  std::vector<Listener> m_listeners;
};
