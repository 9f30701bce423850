/*
 * Reads, measures and deletes files through the app's file device, and converts texts to and from
 * fixed-size fields. The functions keep no state between calls. Texts are decoded to whole code
 * points before they are filtered or measured, so a character of several bytes is handled as one.
 */
#include "framework/toolbox/file_helper.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/app/app.h"
#include "engine/app/files.h"
#include "engine/core/utf8.h"
#include "framework/log/debugger.h"

namespace TL::FileHelper {
namespace {

// Without a NUL, `find` gives `npos` and the whole text is decoded, so a field filled to its last
// byte still reads back in full.
std::u32string CharactersBeforeNul(std::string_view text) { return DecodeUtf8(text.substr(0, text.find('\0'))); }

std::string Md5Text(std::string_view bytes) {
  std::array<unsigned char, 16> digest{};
  // `EVP_Digest` returns 1 only on success. The exception thrown otherwise is caught in `MD5Hash`,
  // which logs it and returns an empty text.
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
    throw std::runtime_error("MD5 is not available");
  }
  return fmt::format("{:02X}", fmt::join(digest, ""));
}

}  // namespace

void DeleteFile(const std::filesystem::path& path) {
  Files& files = *App::Devices().files;
  // This asks whether a size exists, not whether it is zero, so an empty file is deleted too.
  if (!files.Size(path)) return;
  files.Remove(path);
  Debugger::LogDebug("[Tavlo] 删除文件:{}", path.string());
}

int64_t GetFileSize(const std::filesystem::path& path) {
  return static_cast<int64_t>(App::Devices().files->Size(path).value_or(0));
}

std::string MD5Hash(const std::filesystem::path& path) {
  try {
    const std::optional<std::string> bytes = App::Devices().files->Read(path);
    return bytes ? Md5Text(*bytes) : "";
  } catch (const std::exception& error) {
    Debugger::LogError("File is Error: {} {}", path.string(), error.what());
    return "";
  }
}

std::string TdrBytesToString(std::span<const char> bytes) {
  std::u32string characters = CharactersBeforeNul({bytes.data(), bytes.size()});
  std::erase_if(characters, [](char32_t character) { return character >= 0x1F300 && character <= 0x1F6FF; });
  return EncodeUtf8(characters);
}

void StringToTdrBytes(std::span<char> bytes, std::string_view text) {
  if (bytes.empty()) return;
  if (text.size() > bytes.size()) throw std::length_error("The text does not fit its field");
  std::ranges::copy(text, bytes.begin());
}

int GetStringVisualLength(std::string_view text) {
  int length = 0;
  for (const char32_t character : CharactersBeforeNul(text)) length += character < 0x100 ? 1 : 2;
  return length;
}

std::string GetOrdinalStr(int num) {
  if (num == 0) return "0";
  constexpr std::array kEndings{"th", "st", "nd", "rd"};
  const int lastDigit = num % 10;
  // The tens digit decides the teens: 112 % 100 / 10 is 1, so 112 takes "th" although it ends in
  // 2. A negative last digit also takes "th", which keeps the index below in range.
  const bool isRegular = lastDigit < 0 || lastDigit > 3 || num % 100 / 10 == 1;
  return fmt::format("{}{}", num, kEndings[isRegular ? 0 : static_cast<size_t>(lastDigit)]);
}

}  // namespace TL::FileHelper
