#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/log.h"

using Action = std::function<void()>;

/// `callback` (a function, or a method of `owner`) as a function that does nothing once `owner` is gone.
/// It may leave out the arguments it is called with.
template <class Owner, class Callback>
auto WhileAlive(Owner* owner, Callback callback) {
  return [owner, lifetime = owner->GetLifetime(), callback = std::move(callback)](auto&&... args) {
    if (!lifetime.IsAlive()) return;
    if constexpr (!std::is_member_function_pointer_v<Callback>) {
      if constexpr (std::is_invocable_v<const Callback&, decltype(args)...>) {
        callback(args...);
      } else {
        callback();
      }
    } else if constexpr (std::is_invocable_v<Callback, Owner*, decltype(args)...>) {
      (owner->*callback)(args...);
    } else {
      (owner->*callback)();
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
