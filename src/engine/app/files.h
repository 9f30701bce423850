#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// A file that is written a piece at a time. Each piece reaches the system at once, so that a crash loses none.
class OpenFile {
 public:
  virtual ~OpenFile() = default;

  /// Throws when the bytes cannot be written.
  virtual void Append(std::string_view bytes) = 0;
};

/// The game's only way to the disk. Failures throw.
class Files {
 public:
  virtual ~Files() = default;

  /// The file's bytes; none when it does not exist.
  virtual std::optional<std::string> Read(const std::filesystem::path& path) const = 0;
  /// Replaces the file, creating its folder. Whatever happens meanwhile, the old bytes or the new ones remain.
  virtual void Write(const std::filesystem::path& path, std::string_view bytes) = 0;
  /// Begins the file anew, creating its folder.
  virtual std::unique_ptr<OpenFile> Create(const std::filesystem::path& path) = 0;
  /// In bytes; none when there is no such file.
  virtual std::optional<uintmax_t> Size(const std::filesystem::path& path) const = 0;
  /// Replaces any file of the new name.
  virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  /// A missing file is no error.
  virtual void Remove(const std::filesystem::path& path) = 0;
};
