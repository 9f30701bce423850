/*
 * Parses a text of the dialect into a tree of JsonValue by recursive descent. JsonValue::Parse
 * hands the text to a parser whose methods share one cursor, m_at, which moves forward as each of
 * them consumes its part. The parser holds only a view, so the caller's text must live until
 * parsing ends. Numbers and bools are checked but kept as written, and a fault throws
 * SaveFormatError with the cursor's byte offset.
 */
#include "framework/save/json_value.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/core/utf8.h"
#include "framework/save/save_format_error.h"

namespace {

using Kind = JsonValue::Kind;

// Where the match ends decides, not the error code, so 1e999 passes although a double cannot hold
// it, while 12x stops at the x and fails. from_chars also matches NaN, Infinity and -Infinity,
// which the dialect needs.
bool IsNumber(std::string_view word) {
  double value = 0;
  const char* end = word.data() + word.size();
  return !word.empty() && std::from_chars(word.data(), end, value).ptr == end;
}

class JsonParser {
 public:
  explicit JsonParser(std::string_view text) : m_text(text) {}

  JsonValue ParseWhole() {
    JsonValue root = ParseValue(0);
    SkipBlanks();
    if (m_at != m_text.size()) Fail("text after the end");
    return root;
  }

 private:
  JsonValue ParseValue(int depth) {
    // Bounds the recursion and so the stack. The root has depth 0, so a value at depth 128 still
    // parses and one at 129 throws.
    if (depth > JsonValue::kMaxDepth) Fail("too deep a nesting");
    if (Skip('{')) return ParseChildren(Kind::Object, '}', depth);
    if (Skip('[')) return ParseChildren(Kind::Array, ']', depth);
    if (Skip('"')) return {Kind::String, ParseString()};
    return ParseWord();
  }

  JsonValue ParseChildren(Kind kind, char closer, int depth) {
    JsonValue parent{kind};
    if (Skip(closer)) return parent;
    // After a comma another child must follow: [1,] fails on an empty word, and {"a":1,} for want
    // of a quote.
    do {
      std::string name = kind == Kind::Object ? ParseName() : std::string();
      parent.children.emplace_back(ParseValue(depth + 1)).name = std::move(name);
    } while (Skip(','));
    Expect(closer);
    return parent;
  }

  std::string ParseName() {
    Expect('"');
    std::string name = ParseString();
    Expect(':');
    return name;
  }

  JsonValue ParseWord() {
    // The failed Skip calls in ParseValue have already passed the blanks, so m_at is at the word's
    // start. It moves on only after the check, so that a fault is reported at that start.
    const size_t end = std::min(m_text.find_first_of(",]} \t\r\n", m_at), m_text.size());
    const std::string_view word = m_text.substr(m_at, end - m_at);
    const bool isBool = word == "true" || word == "false";
    if (word != "null" && !isBool && !IsNumber(word)) Fail("no value");
    m_at = end;
    return word == "null" ? JsonValue() : JsonValue{isBool ? Kind::Bool : Kind::Number, std::string(word)};
  }

  /// From just after the opening quote.
  std::string ParseString() {
    std::string text;
    for (char character = Take(); character != '"'; character = Take()) {
      if (character == '\\') {
        text += EncodeUtf8(ParseEscape());
      } else {
        text += character;
      }
    }
    return text;
  }

  char32_t ParseEscape() {
    const char letter = Take();
    if (letter == 'u') return ParseUtf16();
    if (letter == '/') return '/';
    // The two tables run in parallel: n is at index 6 of the letters, and index 6 of the
    // characters is the line feed.
    const size_t escape = kJsonEscapeLetters.find(letter);
    if (escape == std::string_view::npos) Fail("an unknown escape");
    return static_cast<char32_t>(kJsonEscaped[escape]);
  }

  /// One unit, or a surrogate pair. Half a pair gives the replacement character.
  char32_t ParseUtf16() {
    const char32_t first = UnitAt(m_at);
    m_at += 4;
    if (first < 0xD800 || first > 0xDFFF) return first;
    const char32_t second = first < 0xDC00 && m_text.substr(m_at).starts_with("\\u") ? UnitAt(m_at + 2) : 0;
    if (second < 0xDC00 || second > 0xDFFF) return U'\uFFFD';
    m_at += 6;
    return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
  }

  char32_t UnitAt(size_t at) const {
    const std::string_view digits = m_text.substr(at, 4);
    const char* end = digits.data() + digits.size();
    uint32_t unit = 0;
    if (digits.size() < 4 || std::from_chars(digits.data(), end, unit, 16).ptr != end) Fail("a broken \\u escape");
    return unit;
  }

  char Take() {
    if (m_at == m_text.size()) Fail("an unfinished string");
    return m_text[m_at++];
  }

  void SkipBlanks() { m_at = std::min(m_text.find_first_not_of(" \t\r\n", m_at), m_text.size()); }

  // Blanks stay skipped even when the answer is false. ParseString therefore uses Take instead,
  // which keeps the blanks inside a string.
  bool Skip(char wanted) {
    SkipBlanks();
    if (m_at == m_text.size() || m_text[m_at] != wanted) return false;
    ++m_at;
    return true;
  }

  void Expect(char wanted) {
    if (!Skip(wanted)) Fail(fmt::format("no '{}'", wanted));
  }

  [[noreturn]] void Fail(std::string_view fault) const {
    throw SaveFormatError(fmt::format("The JSON has {} at byte {}", fault, m_at));
  }

  std::string_view m_text;
  size_t m_at = 0;
};

}  // namespace

JsonValue JsonValue::Parse(std::string_view json) { return JsonParser(json).ParseWhole(); }

// Parsing keeps duplicate names, and the first of them is found here. The pointer leads into
// `children`, so it holds only while that vector is unchanged.
const JsonValue* JsonValue::Find(std::string_view memberName) const {
  if (kind != Kind::Object) return nullptr;
  const auto found = std::ranges::find(children, memberName, &JsonValue::name);
  return found == children.end() ? nullptr : &*found;
}
