#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file access to the disk. Failures throw.
class Files {
 public:
  virtual ~Files() = default;

  /// The file's bytes; none when it does not exist.
  virtual std::optional<std::string> Read(const std::filesystem::path& path) const = 0;
  /// Replaces the file, creating its folder. Whatever happens meanwhile, the old bytes or the new ones remain.
  virtual void Write(const std::filesystem::path& path, std::string_view bytes) = 0;
};
