/*
 * Turns key names into keys: single letters and digits by arithmetic, longer names by searching a
 * small table.
 */
#include "engine/input/key.h"

#include <algorithm>
#include <utility>

namespace {

// These words must be in lower case, since the comparison lowers the given name but not the
// table's.
constexpr std::pair<std::string_view, Key> kWordKeys[] = {
    {"space", Key::Space},         {"enter", Key::Enter},   {"return", Key::Enter},
    {"keypad enter", Key::Enter},  {"escape", Key::Escape}, {"tab", Key::Tab},
    {"backspace", Key::Backspace}, {"delete", Key::Delete}, {"left", Key::Left},
    {"right", Key::Right},         {"up", Key::Up},         {"down", Key::Down},
    {"home", Key::Home},           {"end", Key::End},
};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
  if (name.size() == 1) {
    const char c = Lower(name[0]);
    // Relies on the letters coming first in `Key`, in alphabetical order: 'q' gives 16, which is
    // `Key::Q`.
    if (c >= 'a' && c <= 'z') return static_cast<Key>(c - 'a');
    if (c >= '0' && c <= '9') return DigitKey(c - '0');
  }
  for (const auto& [word, key] : kWordKeys) {
    if (std::ranges::equal(name, word, {}, Lower)) return key;
  }
  return std::nullopt;
}
