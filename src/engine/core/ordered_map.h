#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

/// A small map that iterates in insertion order. Lookups are linear, and adding a key moves the values.
template <class K, class V>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) Set(entry.first, entry.second);
  }

  /// The value under `key`, or null.
  const V* Find(const K& key) const {
    const auto found = std::ranges::find(m_entries, key, &Entry::first);
    return found == m_entries.end() ? nullptr : &found->second;
  }
  V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
  bool Contains(const K& key) const { return Find(key) != nullptr; }

  /// The value under `key`. Throws when there is none; it never inserts.
  const V& operator[](const K& key) const {
    if (const V* value = Find(key)) return *value;
    throw std::out_of_range("The key is not in the map");
  }
  V& operator[](const K& key) { return const_cast<V&>(std::as_const(*this)[key]); }

  /// Replaces the value of a known key where it stands, or appends a new entry.
  V& Set(const K& key, V value) {
    if (V* known = Find(key)) return *known = std::move(value);
    return m_entries.emplace_back(key, std::move(value)).second;
  }

  /// The value under `key`, appended as `V{}` when there is none.
  V& FindOrAdd(const K& key) {
    V* known = Find(key);
    return known ? *known : m_entries.emplace_back(key, V{}).second;
  }

  /// Unreached: the game never runs this.
  bool Remove(const K& key) {
    return std::erase_if(m_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
  }

  int Count() const { return static_cast<int>(m_entries.size()); }
  bool empty() const { return m_entries.empty(); }
  void clear() { m_entries.clear(); }
  auto begin() { return m_entries.begin(); }
  auto end() { return m_entries.end(); }
  auto begin() const { return m_entries.begin(); }
  auto end() const { return m_entries.end(); }
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> m_entries;
};

/// A small set that iterates in insertion order.
template <class T>
class OrderedSet {
 public:
  OrderedSet() = default;
  OrderedSet(std::initializer_list<T> values) {
    for (const T& value : values) Add(value);
  }

  bool Contains(const T& value) const { return std::ranges::find(m_values, value) != m_values.end(); }

  /// False when the set already holds it.
  bool Add(const T& value) {
    if (Contains(value)) return false;
    m_values.push_back(value);
    return true;
  }
  bool Remove(const T& value) { return std::erase(m_values, value) > 0; }

  /// Unreached: the game never runs this.
  int Count() const { return static_cast<int>(m_values.size()); }
  /// Unreached: the game never runs this.
  bool empty() const { return m_values.empty(); }
  void clear() { m_values.clear(); }
  auto begin() const { return m_values.begin(); }
  auto end() const { return m_values.end(); }
  bool operator==(const OrderedSet&) const = default;

 private:
  std::vector<T> m_values;
};
