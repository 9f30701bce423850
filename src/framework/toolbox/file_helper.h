#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

/// Small operations on files and texts.
namespace TL::FileHelper {

/// Does nothing when there is no such file; throws when it cannot be deleted.
void DeleteFile(const std::filesystem::path& path);
/// 0 when there is no such file.
int64_t GetFileSize(const std::filesystem::path& path);
/// 32 upper-case hexadecimal digits; empty when the file is missing or cannot be read.
/// Unreached: the game never runs this.
std::string MD5Hash(const std::filesystem::path& path);

/// The text in a fixed-size field: up to its first NUL, and without pictographs.
/// Unreached: the game never runs this.
std::string TdrBytesToString(std::span<const char> bytes);
/// Copies `text` to the start of `bytes`; throws when it does not fit.
/// Unreached: the game never runs this.
void StringToTdrBytes(std::span<char> bytes, std::string_view text);
/// Characters below U+0100 count 1 and the others 2, up to the first NUL.
/// Unreached: the game never runs this.
int GetStringVisualLength(std::string_view text);
/// "1st", "12th", "23rd"; but "0".
/// Unreached: the game never runs this.
std::string GetOrdinalStr(int num);

}  // namespace TL::FileHelper
