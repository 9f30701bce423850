#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <utility>

/// Tells whether the object it was taken from is still alive. A default one is not.
class Lifetime {
 public:
  Lifetime() = default;

  bool IsAlive() const { return m_slot != nullptr && *m_slot == m_generation; }
  /// Whether it was ever taken from an object.
  bool IsBound() const { return m_slot != nullptr; }
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Tracked;
  explicit Lifetime(const uint32_t* slot) : m_slot(slot), m_generation(*slot) {}

  const uint32_t* m_slot = nullptr;
  uint32_t m_generation = 0;
};

/// The base of everything a `Handle` can point at.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  Lifetime GetLifetime() const { return Lifetime(m_slot); }

 protected:
  Tracked();
  ~Tracked();

  /// Ends every handle taken so far, as destruction does. Pooled objects call it between uses.
  void ExpireHandles() { ++*m_slot; }

 private:
  uint32_t* m_slot;
};

[[noreturn]] void ThrowDeadHandle(const std::type_info& pointerType);

/// A pointer that tests false once its target is gone, and throws when it is used then.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& target) : m_target(&target), m_lifetime(target.GetLifetime()) {}
  Handle(T* target) : m_target(target), m_lifetime(target ? target->GetLifetime() : Lifetime()) {}
  template <class Derived>
  requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

  /// The target, or null.
  T* Get() const { return m_lifetime.IsAlive() ? m_target : nullptr; }
  explicit operator bool() const { return m_lifetime.IsAlive(); }

  T* operator->() const {
    // A live handle always has a target; saying so lets the analyser see it too.
    if (!m_lifetime.IsAlive() || m_target == nullptr) [[unlikely]] {
      ThrowDeadHandle(typeid(T*));
    }
    return m_target;
  }
  T& operator*() const { return *operator->(); }

  bool operator==(const Handle& other) const { return Get() == other.Get(); }

 private:
  T* m_target = nullptr;
  Lifetime m_lifetime;
};
