/*
 * Reads a save's JSON tree, in which an object may stand for another through "$ref" and "$id" or
 * wrap its value in "$content". The constructor prepares the references, Resolve follows them, and
 * the Convert overloads turn single values into C++ types. A Convert that returns false leaves its
 * target as it was. The work is counted in `m_steps`, and too much of it ends the reading with a
 * SaveFormatError.
 */
#include "framework/save/json_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/number_text.h"

namespace {

/// A real record takes well under a hundredth of this.
constexpr size_t kMaxSteps = 20'000'000;

/// Fifteen digits round the largest double up and out of range.
constexpr std::string_view kLargestDouble = "1.79769313486232E+308";

}  // namespace

JsonReader::JsonReader(std::string_view json) : m_root(JsonValue::Parse(json)) {
  // All ids are indexed before any reference is checked, since a "$ref" may come before its "$id".
  IndexIds(m_root);
  CheckReferences(m_root);
  if (Resolve(m_root).kind != Kind::Object) throw SaveFormatError("The save's root is not an object");
}

void JsonReader::IndexIds(const JsonValue& value) {
  // An object that is itself a reference is not indexed, so Resolve needs a single hop and cannot
  // loop. Of two equal ids the first wins.
  if (const JsonValue* id = value.Find("$id"); id && !value.Find("$ref")) m_byId.emplace(id->text, &value);
  for (const JsonValue& child : value.children) IndexIds(child);
}

void JsonReader::CheckReferences(const JsonValue& value) {
  const JsonValue* reference = value.Find("$ref");
  if (reference && !m_byId.contains(reference->text)) throw SaveFormatError("The save has a \"$ref\" to nothing");
  for (const JsonValue& child : value.children) CheckReferences(child);
}

const JsonValue& JsonReader::Resolve(const JsonValue& value) {
  // With {"$id": "3", "$content": [1, 2]} in the save, {"$ref": "3"} gives the list [1, 2]. The
  // lookup cannot miss, as CheckReferences has run.
  const JsonValue* reference = FindMember(value, "$ref");
  const JsonValue& referred = reference ? *m_byId.at(reference->text) : value;
  const JsonValue* content = FindMember(referred, "$content");
  // Charged on each visit, so a long text reached through many references counts every time.
  Spend((content ? *content : referred).text.size());
  return content ? *content : referred;
}

const JsonValue* JsonReader::FindMember(const JsonValue& object, std::string_view name) {
  Spend(object.children.size());
  return object.Find(name);
}

void JsonReader::PassOver() {
  // A whole list of damaged entries is told once.
  std::string path = fmt::format("{}", fmt::join(m_path, "."));
  if (!m_passedOver.Contains(path)) m_passedOver.push_back(std::move(path));
}

void JsonReader::Spend(size_t steps) {
  m_steps += steps;
  if (m_steps > kMaxSteps) throw SaveFormatError("The save is far larger than any record");
}

bool JsonReader::Convert(const JsonValue& value, bool& target) {
  if (value.kind == Kind::Bool) target = value.text == "true";
  return value.kind == Kind::Bool;
}

bool JsonReader::Convert(const JsonValue& value, int& target) {
  int64_t wide = 0;
  // 3000000000 fits the wide type but not an int, so it is refused rather than wrapped.
  if (!Convert(value, wide) || !std::in_range<int>(wide)) return false;
  target = static_cast<int>(wide);
  return true;
}

bool JsonReader::Convert(const JsonValue& value, int64_t& target) {
  // The text of a string counts too, since a map's key may come as a member's name.
  if (const std::optional<int64_t> whole = ParseInteger(value.text)) {
    target = *whole;
    return true;
  }
  // Numbers with a fraction are cut towards zero: 2.9 gives 2 and -2.9 gives -2.
  double number = 0;
  // Written as a negated "less than" so that NaN fails too; casting it, or a number beyond the
  // range, would be undefined.
  if (!Convert(value, number) || !(std::abs(number) < 0x1p63)) return false;
  target = static_cast<int64_t>(number);
  return true;
}

bool JsonReader::Convert(const JsonValue& value, float& target) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  double number = 0;
  if (!Convert(value, number)) return false;
  // A finite 1e300 becomes the largest float, since casting it directly would be undefined.
  // Infinity and NaN pass through.
  target = static_cast<float>(std::isfinite(number) ? std::clamp(number, -kLargest, kLargest) : number);
  return true;
}

bool JsonReader::Convert(const JsonValue& value, double& target) {
  if (value.kind != Kind::Number) return false;
  std::optional<double> number = ParseDouble(value.text);
  if (!number && value.text.ends_with(kLargestDouble)) {
    number = value.text.starts_with('-') ? std::numeric_limits<double>::lowest() : std::numeric_limits<double>::max();
  }
  target = number.value_or(target);
  return number.has_value();
}

bool JsonReader::Convert(const JsonValue& value, std::string& target) {
  // Null is accepted like a string, but a number is not turned into text.
  if (value.kind != Kind::String && value.kind != Kind::Null) return false;
  target = value.text;
  return true;
}

bool JsonReader::Convert(const JsonValue& value, DateTime& target) {
  // Judged by the text alone, whatever the value's kind.
  const std::optional<DateTime> date = DateTime::Parse(value.text);
  target = date.value_or(target);
  return date.has_value();
}
