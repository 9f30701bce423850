/*
 * Reads and writes UTF-8 without failing on bad input. TakeUtf8 takes one character off the front,
 * DecodeUtf8 repeats it until the text is empty, and both directions put U+FFFD in place of what
 * is no character.
 */
#include "engine/core/utf8.h"

#include <bit>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// The lowest character that takes a given number of bytes.
constexpr char32_t kLowest[] = {0, 0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

}  // namespace

char32_t TakeUtf8(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const auto length = static_cast<size_t>(std::countl_one(lead));
  if (length == 0) return lead;
  // A single leading one marks a continuation byte, which cannot begin a character. Only the lead
  // has been taken off so far, so after a failure the next call goes on with the very next byte.
  if (length == 1 || length > 4 || text.size() < length - 1) return kReplacement;

  // For E2 82 AC the length is 3: the mask leaves 2 of the lead, and two rounds of six bits make
  // 0x82 and then 0x20AC.
  char32_t code = lead & (0x7FU >> length);
  for (const char byte : text.substr(0, length - 1)) {
    if ((byte & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (byte & 0x3F);
  }
  if (code < kLowest[length] || !IsCharacter(code)) return kReplacement;
  text.remove_prefix(length - 1);
  return code;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeUtf8(text);
  return characters;
}

std::string EncodeUtf8(char32_t character) {
  if (!IsCharacter(character)) character = kReplacement;
  if (character < kLowest[2]) return {static_cast<char>(character)};
  const size_t length = character < kLowest[3] ? 2 : character < kLowest[4] ? 3 : 4;
  std::string bytes(length, '\0');
  for (size_t i = length - 1; i > 0; --i, character >>= 6) bytes[i] = static_cast<char>(0x80 | (character & 0x3F));
  // The low byte of 0xFF00 >> 3 is 0xE0, the mark of a three-byte lead; the cast drops the rest.
  bytes[0] = static_cast<char>(0xFF00U >> length | character);
  return bytes;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) text += EncodeUtf8(character);
  return text;
}
