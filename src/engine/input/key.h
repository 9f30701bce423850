#pragma once

#include <optional>
#include <string_view>

// clang-format off
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Space, Enter, Escape, Backspace, Delete, Tab, Left, Right, Up, Down, Home, End,
};
// clang-format on
constexpr int kKeyCount = static_cast<int>(Key::End) + 1;

/// The key of a digit from 0 to 9.
constexpr Key DigitKey(int digit) { return static_cast<Key>(static_cast<int>(Key::Digit0) + digit); }

/// "q", "7", "Space", "Return" and so on, in any case.
std::optional<Key> KeyNamed(std::string_view name);
