#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// JSON texts kept by name in the data folder.
class SaveFiles {
 public:
  /// From now on the files are sealed in the envelope; until then they are plain text.
  void EncodeWith(std::string password) { m_password = std::move(password); }

  /// Replaces the file as a whole, or throws and leaves it as it was.
  void Save(std::string_view name, std::string_view json) const;
  /// None when there is no such file; throws when it cannot be read or opened.
  std::optional<std::string> Load(std::string_view name) const;

  static bool Exists(std::string_view name);
  /// An absolute path stands for itself.
  static std::filesystem::path PathOf(std::string_view name);

 private:
  std::optional<std::string> m_password;
};
