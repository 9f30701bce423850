#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "framework/events/event_type.h"

/// An event's key: an `EEventType` or its bare number.
struct EventKey {
  EventKey(int key) : number(key) {}
  EventKey(EEventType key) : number(static_cast<int>(key)) {}

  int number;
};

/// An event as its listeners see it: a key and up to two parameters of any type.
class IEvent {
 public:
  virtual ~IEvent() = default;

  virtual int GetKey() const = 0;

  /// These throw when the parameter is absent or is not exactly a `T`. The result lasts as long as the event.
  template <class T>
  const T& GetParam1() const {
    return *static_cast<const T*>(Require(1, typeid(T)));
  }
  template <class T>
  const T& GetParam2() const {
    return *static_cast<const T*>(Require(2, typeid(T)));
  }

  bool HasParam1() const { return GetParam(1).value != nullptr; }
  /// Unreached: the game never runs this.
  bool HasParam2() const { return GetParam(2).value != nullptr; }

  /// A copy that outlives the delivery.
  virtual std::shared_ptr<const IEvent> Clone() const = 0;

 protected:
  struct Param {
    const void* value = nullptr;
    const std::type_info* type = nullptr;
  };

  template <class T>
  static Param View(const T& value) {
    return {&value, &typeid(T)};
  }
  static Param View(std::nullptr_t) { return {}; }

  virtual Param GetParam(int position) const = 0;

 private:
  const void* Require(int position, const std::type_info& wanted) const;
};

/// The one kind of event:  `GameEvent(EEventType::Logic_Snake_Dead, snakeId)`.  It holds its parameters in place;
/// `nullptr` stands for an absent one.
template <class First = std::nullptr_t, class Second = std::nullptr_t>
class GameEvent final : public IEvent {
 public:
  explicit GameEvent(EventKey key, First first = nullptr, Second second = nullptr)
      : m_key(key.number), m_param1(std::move(first)), m_param2(std::move(second)) {}

  int GetKey() const override { return m_key; }
  std::shared_ptr<const IEvent> Clone() const override { return std::shared_ptr<const IEvent>(new GameEvent(*this)); }

 private:
  /// Texts of every kind travel as `std::string`.
  template <class T>
  using Stored =
      std::conditional_t<std::convertible_to<T, std::string_view> && !std::is_null_pointer_v<T>, std::string, T>;

  Param GetParam(int position) const override { return position == 1 ? View(m_param1) : View(m_param2); }

  int m_key;
  Stored<First> m_param1;
  Stored<Second> m_param2;
};

/// Stands for "no event" when a listener is called directly:  `void Show(const IEvent& event = NoEvent());`
const IEvent& NoEvent();
