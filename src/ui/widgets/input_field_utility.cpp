/*
 * Limits a name both while it is typed and when it is checked as a whole. Append filters single
 * characters and stops once the text fills its places, while IsCompliance judges a complete
 * string, however it was entered. Both use the same character test and the same count of places.
 */
#include "ui/widgets/input_field_utility.h"

#include <algorithm>

#include "engine/core/utf8.h"

namespace {

/// The zero of each run of ten decimal digits in Unicode's basic plane.
constexpr char32_t kZeros[] = {
    0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6, 0x0C66, 0x0CE6, 0x0D66,
    0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0, 0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50,
    0x1BB0, 0x1C40, 0x1C50, 0xA620, 0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10,
};

bool IsChinese(char32_t c) { return c >= 0x4E00 && c <= 0x9FA5; }
bool IsLatinLetter(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'); }
bool IsDigit(char32_t c) {
  return std::ranges::any_of(kZeros, [c](char32_t zero) { return c >= zero && c < zero + 10; });
}

}  // namespace

// An empty name fails, and one that fills the limit exactly passes.
bool InputFieldUtility::IsCompliance(std::string_view value) const {
  return !value.empty() && CalculatePlaces(value) <= m_charLengthMax &&
         std::ranges::all_of(DecodeUtf8(value), IsChineseOrNumberOrWord);
}

int InputFieldUtility::CalculatePlaces(std::string_view text) {
  int places = 0;
  for (const char32_t character : DecodeUtf8(text)) {
    // The two ranges don't overlap, so no character is counted twice: "a1中" takes 1 + 1 + 2 = 4
    // places.
    if (IsChinese(character)) places += 2;
    if (character < 0x100) places += 1;
  }
  return places;
}

bool InputFieldUtility::IsChineseOrNumberOrWord(char32_t character) {
  return IsChinese(character) || IsDigit(character) || IsLatinLetter(character);
}

void InputFieldUtility::Append(char32_t character) {
  if (IsChineseOrNumberOrWord(character) && CalculatePlaces(GetText()) < m_charLengthMax) InputField::Append(character);
}
