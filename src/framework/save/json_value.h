#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The characters that the save's dialect writes after a backslash, and the letters it writes them as.
constexpr std::string_view kJsonEscaped{"\"\\\0\a\b\t\n\f\r", 9};
constexpr std::string_view kJsonEscapeLetters = "\"\\0abtnfr";

/// A parsed value of the save's dialect: JSON, plus the escapes \0 and \a, control characters left raw, and the bare
/// words NaN, Infinity and -Infinity.
struct JsonValue {
  enum class Kind { Null, Bool, Number, String, Array, Object };

  /// No record nests anywhere near as deep.
  static constexpr int kMaxDepth = 128;

  /// Throws `SaveFormatError`.
  static JsonValue Parse(std::string_view json);

  /// The member of that name, or null.
  const JsonValue* Find(std::string_view memberName) const;

  Kind kind = Kind::Null;
  /// A string's content, or a bool or a number as it was written.
  std::string text;
  /// An array's elements or an object's members.
  std::vector<JsonValue> children;
  /// Its name, when it is a member.
  std::string name;
};
