#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>

#include "engine/core/handle.h"
#include "framework/events/game_event.h"

/// A listener: a method or a lambda, taking the event or nothing, and the object it belongs to. Any result is ignored.
/// Handles are equal when they call the same method of the same object; a lambda equals nothing.
class EventHandle {
 public:
  EventHandle() = default;

  template <class Target, class Method, class Class>
  EventHandle(Target* target, Method Class::*method)
      : EventHandle(target, std::bind_front(method, static_cast<Class*>(target))) {
    static_assert(sizeof method <= sizeof m_method);
    m_target = static_cast<Class*>(target);
    std::memcpy(m_method.data(), &method, sizeof method);
  }

  template <class Target, class Callback>
  EventHandle([[maybe_unused]] Target* target, Callback callback) {
    if constexpr (std::derived_from<Target, Tracked>) m_lifetime = target->GetLifetime();
    if constexpr (std::invocable<Callback&, const IEvent&>) {
      m_call = std::move(callback);
    } else {
      m_call = [call = std::move(callback)](const IEvent&) mutable { call(); };
    }
  }

  explicit operator bool() const { return static_cast<bool>(m_call); }
  /// Whether it belongs to a component, or to another tracked object, that is gone.
  bool IsOrphaned() const { return m_lifetime.IsBound() && !m_lifetime.IsAlive(); }

  void operator()(const IEvent& event) const { m_call(event); }

  bool operator==(const EventHandle& other) const {
    // The lifetime tells an object from an earlier one at the same address.
    return m_target && m_target == other.m_target && m_method == other.m_method && m_lifetime == other.m_lifetime;
  }

 private:
  std::function<void(const IEvent&)> m_call;
  Lifetime m_lifetime;
  const void* m_target = nullptr;
  std::array<std::byte, 2 * sizeof(void*)> m_method{};
};
