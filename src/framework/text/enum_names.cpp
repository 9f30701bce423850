/*
 * Turns enum values into text and back through a table indexed by value, where an empty entry
 * marks a value without a name.
 */
#include "framework/text/enum_names.h"

#include <algorithm>

#include "engine/core/number_text.h"

std::string enum_names::Spell(std::span<const std::string_view> names, int value) {
  // A negative value becomes a huge index here, so it fails the bounds check and ends up as a
  // number.
  const auto index = static_cast<size_t>(value);
  if (index < names.size() && !names[index].empty()) return std::string(names[index]);

  std::string flags;
  size_t unnamed = index;
  for (size_t bit = 1; bit < names.size(); bit *= 2) {
    if (!(index & bit) || names[bit].empty()) continue;
    flags.append(flags.empty() ? "" : ",").append(names[bit]);
    unnamed -= bit;
  }
  // With names only at 1 and 4, 5 gives both joined, while 7 leaves 2 over and gives "7".
  return unnamed == 0 && !flags.empty() ? flags : ToText(value);
}

std::optional<int> enum_names::Parse(std::span<const std::string_view> names, std::string_view text) {
  if (const auto number = ParseInteger(text); number && std::in_range<int>(*number)) return static_cast<int>(*number);
  int value = 0;
  while (true) {
    const size_t comma = text.find(',');
    const std::string_view name = Trimmed(text.substr(0, comma));
    const auto found = std::ranges::find(names, name);
    // An empty name must be refused first, or it would match an unnamed entry.
    if (name.empty() || found == names.end()) return std::nullopt;
    value |= static_cast<int>(found - names.begin());
    if (comma == std::string_view::npos) return value;
    text.remove_prefix(comma + 1);
  }
}
