#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The built content files that the game loads by name.
class Resources {
 public:
  /// The bytes of a built content file such as "Data/SNAKE"; none when there is no such file.
  static std::optional<std::string> ReadBytes(std::string_view name);
};
