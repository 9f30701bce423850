#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/template.h"

/// What the game loads by name: built content files and object templates.
class Resources {
 public:
  /// The bytes of a built content file such as "Data/SNAKE"; none when there is no such file.
  static std::optional<std::string> ReadBytes(std::string_view name);

  static void AddTemplate(const Template& objectTemplate);
  /// The template of that name, or null.
  static const Template* FindTemplate(std::string_view name);

 private:
  std::map<std::string, Template, std::less<>> m_templates;
};
