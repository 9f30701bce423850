#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"

using NamedValues = OrderedMap<std::string, std::string>;

/// Reads lines of "name = value"; blank lines and lines that begin with "#" are skipped. None when another kind of
/// line is met.
std::optional<NamedValues> ParseNamedValues(std::string_view text);

/// The settings that ship with the game, from content/settings.ini.
class Settings {
 public:
  /// Throws when there is no such setting.
  static const std::string& Get(const std::string& name);
  /// The setting, or null.
  static const std::string* Find(const std::string& name);
  /// Changes a setting for this run only.
  /// Unreached: the game never runs this.
  static void Set(const std::string& name, std::string value);
  /// Unreached: the game never runs this.
  static void Remove(const std::string& name);

  Settings();

 private:
  NamedValues m_values;
};

/// Small choices of the player that are kept outside the save, in the data folder.
class Preferences {
 public:
  static int GetInt(const std::string& name, int fallback = 0);
  /// Stores the value at once. A failed write is logged, and the value holds for this run.
  static void SetInt(const std::string& name, int value);

  Preferences();

 private:
  NamedValues m_values;
};
