#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <typeindex>

#include "engine/core/date_time.h"
#include "engine/core/list.h"
#include "engine/core/ordered_map.h"
#include "framework/save/json_value.h"
#include "framework/save/save_format_error.h"
#include "framework/text/enum_names.h"

/// Fills in objects from a text of the save's JSON dialect. See save_json.h.
class JsonReader {
 public:
  /// Throws `SaveFormatError` unless the text is an object in which every "$ref" has its "$id".
  explicit JsonReader(std::string_view json);
  JsonReader(const JsonReader&) = delete;
  JsonReader& operator=(const JsonReader&) = delete;

  const JsonValue& Root() const { return m_root; }
  /// The members that were left as they were because the text held them in another form, as "bag" or "bag.items.count".
  const List<std::string>& PassedOver() const { return m_passedOver; }

  /// False, with `target` unchanged, when the value has another form.
  template <class T>
  bool Read(const JsonValue& value, T& target) {
    // References can nest deeper than the text does.
    if (++m_depth > JsonValue::kMaxDepth) throw SaveFormatError("The save's references nest too deeply");
    const bool converted = Convert(Resolve(value), target);
    --m_depth;
    return converted;
  }

 private:
  using Kind = JsonValue::Kind;

  bool Convert(const JsonValue& value, bool& target);
  bool Convert(const JsonValue& value, int& target);
  bool Convert(const JsonValue& value, int64_t& target);
  bool Convert(const JsonValue& value, float& target);
  bool Convert(const JsonValue& value, double& target);
  bool Convert(const JsonValue& value, std::string& target);
  bool Convert(const JsonValue& value, DateTime& target);

  template <class T>
  bool Convert(const JsonValue& value, T& target) {
    if constexpr (std::is_enum_v<T>) {
      const std::optional<T> member = ParseEnum<T>(value.text);
      target = member.value_or(target);
      return member.has_value();
    } else {
      if (value.kind == Kind::Null) throw SaveFormatError("The save holds null for \"" + value.name + '"');
      if (value.kind != Kind::Object) return false;
      auto field = [&](std::string_view name, auto& member, auto... isValid) {
        const JsonValue* saved = FindMember(value, name);
        if (!saved) return;
        m_path.push_back(name);
        if (!ReadValid(*saved, member, isValid...)) PassOver();
        m_path.pop_back();
      };
      target.Fields(field);
      return true;
    }
  }

  /// `Read`, but a value that fails a member's test is one of another form.
  template <class T, class Test>
  bool ReadValid(const JsonValue& value, T& target, Test isValid) {
    T read = target;
    if (!Read(value, read) || !isValid(read)) return false;
    target = std::move(read);
    return true;
  }
  template <class T>
  bool ReadValid(const JsonValue& value, T& target) {
    return Read(value, target);
  }
  void PassOver();

  template <class T>
  bool Convert(const JsonValue& value, List<T>& target) {
    if (value.kind != Kind::Array) return false;
    List<T> elements;
    for (const JsonValue& saved : value.children) {
      Spend(1);
      if (saved.kind == Kind::Null && !std::is_same_v<T, std::string>) continue;
      T element{};
      if (!Read(saved, element)) return false;
      elements.push_back(std::move(element));
    }
    target = std::move(elements);
    return true;
  }

  template <class T>
  bool Convert(const JsonValue& value, OrderedSet<T>& target) {
    List<T> elements;
    if (!Convert(value, elements)) return false;
    Spend(elements.size() * elements.size());
    target.clear();
    for (const T& element : elements) target.Add(element);
    return true;
  }

  template <class K, class V>
  bool Convert(const JsonValue& value, OrderedMap<K, V>& target) {
    if (value.kind != Kind::Array && value.kind != Kind::Object) return false;
    Spend(value.children.size() * value.children.size());
    for (const JsonValue& entry : value.children) {
      const bool isPair = value.kind == Kind::Array;
      const JsonValue name{Kind::String, entry.name};
      const JsonValue* savedKey = isPair ? FindMember(entry, "Key") : &name;
      const JsonValue* savedValue = isPair ? FindMember(entry, "Value") : &entry;
      if (!savedKey || !savedValue || savedValue->kind == Kind::Null || entry.name.starts_with('$')) continue;
      K key{};
      V mapped{};
      if (Read(*savedKey, key) && Read(*savedValue, mapped)) target.Set(key, std::move(mapped));
    }
    return true;
  }

  template <class T>
  bool Convert(const JsonValue& value, std::optional<T>& target) {
    std::optional<T> read;
    if (value.kind != Kind::Null && !Convert(value, read.emplace())) return false;
    target = std::move(read);
    return true;
  }

  template <class T>
  bool Convert(const JsonValue& value, std::unique_ptr<T>& target) {
    if (!target) target = std::make_unique<T>();
    return Convert(value, *target);
  }

  template <class T>
  bool Convert(const JsonValue& value, std::shared_ptr<T>& target) {
    if (value.kind == Kind::Null) target = nullptr;
    if (value.kind != Kind::Object) return value.kind == Kind::Null;
    std::shared_ptr<void>& known = m_shared[{&value, typeid(T)}];
    if (known) {
      target = std::static_pointer_cast<T>(known);
      return true;
    }
    // The constructor's object is filled in, unless it shared that with a member that was read before.
    if (!target || m_filled.contains(target.get())) target = std::make_shared<T>();
    m_filled.insert(target.get());
    known = target;
    return Convert(value, *target);
  }

  void IndexIds(const JsonValue& value);
  void CheckReferences(const JsonValue& value);
  /// What `value` stands for, once a "$ref" is followed and a "$content" unwrapped.
  const JsonValue& Resolve(const JsonValue& value);
  const JsonValue* FindMember(const JsonValue& object, std::string_view name);
  /// Throws when a crafted file has made the reader take too many steps.
  void Spend(size_t steps);

  JsonValue m_root;
  std::map<std::string_view, const JsonValue*> m_byId;
  std::map<std::pair<const JsonValue*, std::type_index>, std::shared_ptr<void>> m_shared;
  std::set<const void*> m_filled;
  int m_depth = 0;
  size_t m_steps = 0;
  /// The names of the members being read, outermost first.
  List<std::string_view> m_path;
  List<std::string> m_passedOver;
};
