#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/list.h"

/// A built sound. The game holds one as `const AudioClip*`, which lives as long as the app.
class AudioClip {
 public:
  /// The clip made from content/sound/`name`.sound, or null.
  static const AudioClip* Find(std::string_view name);
  static List<const AudioClip*> All();

  explicit AudioClip(std::string name) : m_name(std::move(name)) {}

  const std::string& Name() const { return m_name; }
  /// In seconds. A clip whose file is missing or damaged logs one error and has no length.
  float Length() const;
  std::filesystem::path File() const;

 private:
  std::string m_name;
  mutable std::optional<float> m_length;
};
