/*
 * Builds the text by appending to one string. A shared object is written in full when first met;
 * later meetings write a "$ref" and give it a number. Finish then adds the matching "$id" members
 * to a copy, using the recorded places of the closing braces.
 */
#include "framework/save/json_writer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/number_text.h"
#include "engine/core/utf8.h"
#include "framework/save/json_value.h"

namespace {

void AppendUnit(std::string& text, char32_t unit) { text += fmt::format("\\u{:04x}", static_cast<uint32_t>(unit)); }

void AppendEscaped(std::string& text, char32_t character) {
  if (character > 0xFFFF) {
    AppendUnit(text, 0xD800 + ((character - 0x10000) >> 10));
    AppendUnit(text, 0xDC00 + (character & 0x3FF));
  } else if (character > 127) {
    AppendUnit(text, character);
  } else if (const size_t escape = kJsonEscaped.find(static_cast<char>(character)); escape != std::string_view::npos) {
    text += {'\\', kJsonEscapeLetters[escape]};
  } else {
    text += static_cast<char>(character);
  }
}

}  // namespace

std::string JsonWriter::Finish() const {
  // From the back, so that the earlier places stay true.
  std::vector<const SharedObject*> objects = m_referredTo;
  std::ranges::sort(objects, std::greater(), &SharedObject::closingBrace);
  std::string text = m_text;
  for (const SharedObject* object : objects) {
    // An object without members takes no comma: {} becomes {"$id":"0"}.
    const bool isEmpty = text[object->closingBrace - 1] == '{';
    text.insert(object->closingBrace, fmt::format(R"({}"$id":"{}")", isEmpty ? "" : ",", *object->id));
  }
  return text;
}

void JsonWriter::Write(float value) {
  // The negated comparison also catches NaN, which compares false with everything. Such values
  // skip the detour through text.
  const bool isExtreme = !(std::abs(value) < std::numeric_limits<float>::max());
  Write(isExtreme ? value : ParseDouble(ToText(value)).value_or(value));
}

void JsonWriter::Write(double value) {
  const std::string number = ToText(value);
  m_text += number;
  // A text of 3 becomes 3.0, while NaN and the infinities stay bare words.
  if (std::isfinite(value) && number.find_first_of(".E") == std::string::npos) m_text += ".0";
}

void JsonWriter::Write(const std::string& value) {
  m_text += '"';
  for (const char32_t character : DecodeUtf8(value)) AppendEscaped(m_text, character);
  m_text += '"';
}

void JsonWriter::Separate() {
  // Needs a text that is not empty. A bracket within a string cannot mislead, since a written
  // string ends in its quote.
  if (m_text.back() != '{' && m_text.back() != '[') m_text += ',';
}

void JsonWriter::BeginMember(std::string_view name) {
  Separate();
  m_text += '"';
  for (const char character : name) {
    // Names go in as they are, but for the two characters that would make the file unreadable.
    if (character == '"' || character == '\\') m_text += '\\';
    m_text += character;
  }
  m_text += "\":";
}

bool JsonWriter::WriteReference(const void* object) {
  // The entry is made before the object is written, so a cycle back to it becomes a reference.
  // Pointers to entries stay valid when an unordered_map grows, which m_referredTo relies on.
  const auto [entry, isNew] = m_shared.try_emplace(object);
  if (isNew) return false;
  SharedObject& shared = entry->second;
  if (!shared.id) {
    shared.id = static_cast<int>(m_referredTo.size());
    m_referredTo.push_back(&shared);
  }
  m_text += fmt::format(R"({{"$ref":"{}"}})", *shared.id);
  return true;
}
