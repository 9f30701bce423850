#pragma once

#include <string>
#include <string_view>

/// The characters of `text`. Each byte that is not part of a well-formed character becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
/// Takes the first character off `text`, which is not empty.
char32_t TakeUtf8(std::string_view& text);

std::string EncodeUtf8(std::u32string_view characters);
std::string EncodeUtf8(char32_t character);
