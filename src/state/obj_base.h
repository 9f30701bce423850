#pragma once

#include <memory>

#include "engine/core/handle.h"
#include "engine/core/list.h"

class IEvent;

/// The base of the player record, its modules and their entries.
/// A record that fails to load is thrown away, so constructors never listen, raise or start timers; `Init` does.
struct ObjBase : Tracked {
  virtual ~ObjBase() = default;
};

/// A module's entries. They are shared, so that they stay in place as the list grows and a field can name one of them.
template <class T>
using Entries = List<std::shared_ptr<T>>;

/// The first entry whose `key` is `id`, or null.
template <class T>
std::shared_ptr<T> FindEntry(const Entries<T>& entries, int T::*key, int id) {
  for (const auto& entry : entries) {
    if ((*entry).*key == id) return entry;
  }
  return nullptr;
}

/// The first entry whose `key` is `id`; when there is none, a new one made of `id` and `more` is appended.
template <class T>
T& FindOrAddEntry(Entries<T>& entries, int T::*key, int id, const auto&... more) {
  if (const auto known = FindEntry(entries, key, id)) return *known;
  return *entries.emplace_back(std::make_shared<T>(id, more...));
}

[[noreturn]] void ThrowMissingEntry(const std::type_info& type, int id);

/// The result of looking up `id`. Throws when the lookup found nothing.
template <class T>
T& RequireEntry(T* entry, int id) {
  if (!entry) ThrowMissingEntry(typeid(T), id);
  return *entry;
}
