#pragma once

#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "framework/text/enum_names.h"

/// Writes values in the save's JSON dialect, without any whitespace. See save_json.h.
class JsonWriter {
 public:
  /// The whole text, with an "$id" in each object that is referred to.
  std::string Finish() const;

  /// One member of the object being written.
  /// A field's test is for reading alone.
  template <class T>
  void operator()(std::string_view name, const T& value, auto... /*isValid*/) {
    BeginMember(name);
    Write(value);
  }

  void Write(bool value) { m_text += value ? "true" : "false"; }
  void Write(int value) { m_text += std::to_string(value); }
  void Write(int64_t value) { m_text += std::to_string(value); }
  void Write(float value);
  void Write(double value);
  void Write(const std::string& value);
  void Write(DateTime value) { Write(value.ToIsoText()); }

  template <class T>
  void Write(const T& value) {
    if constexpr (std::is_enum_v<T>) {
      Write(EnumName(value));
    } else if constexpr (std::ranges::range<T>) {
      m_text += '[';
      for (const auto& element : value) {
        Separate();
        Write(element);
      }
      m_text += ']';
    } else {
      m_text += '{';
      // `Fields` serves reading as well, so it is not const; nothing is changed here.
      const_cast<T&>(value).Fields(*this);
      m_text += '}';
    }
  }

  template <class K, class V>
  void Write(const OrderedMap<K, V>& map) {
    const bool keysAreNames = std::is_enum_v<K> || std::is_same_v<K, std::string> || map.empty();
    m_text += keysAreNames ? '{' : '[';
    for (const auto& [key, value] : map) WriteEntry(key, value);
    m_text += keysAreNames ? '}' : ']';
  }

  template <class T>
  void Write(const std::optional<T>& value) {
    value ? Write(*value) : WriteNull();
  }

  template <class T>
  void Write(const std::unique_ptr<T>& object) {
    object ? Write(*object) : WriteNull();
  }

  template <class T>
  void Write(const std::shared_ptr<T>& object) {
    static_assert(!std::ranges::range<T>, "Only objects are shared, not collections");
    if (!object) return WriteNull();
    if (WriteReference(object.get())) return;
    Write(*object);
    m_shared[object.get()].closingBrace = m_text.size() - 1;
  }

 private:
  struct SharedObject {
    size_t closingBrace = 0;
    /// Given when it is first referred to.
    std::optional<int> id;
  };

  template <class K, class V>
  void WriteEntry(const K& key, const V& value) {
    if constexpr (std::is_enum_v<K>) {
      (*this)(EnumName(key), value);
    } else if constexpr (std::is_same_v<K, std::string>) {
      (*this)(key, value);
    } else {
      Separate();
      m_text += '{';
      (*this)("Key", key);
      (*this)("Value", value);
      m_text += '}';
    }
  }

  void Separate();
  void BeginMember(std::string_view name);
  void WriteNull() { m_text += "null"; }
  /// False, with nothing written, when `object` is met for the first time.
  bool WriteReference(const void* object);

  std::string m_text;
  std::unordered_map<const void*, SharedObject> m_shared;
  std::vector<const SharedObject*> m_referredTo;
};
