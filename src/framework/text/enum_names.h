#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

// The names of an `enum class`'s members, as the compiler spells them. Only the values 0 to 64 are looked at.

namespace enum_names {

template <auto kValue>
constexpr std::string_view NameOf() {
  // The signature ends in "kValue = GameMode::Team]", or in "kValue = (GameMode)9]" for a value without a name.
  std::string_view text = __PRETTY_FUNCTION__;
  text = text.substr(text.find("kValue = "));
  text = text.substr(0, text.find_first_of(";]"));
  text = text.substr(text.find_last_of(":) ") + 1);
  return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class Enum, int... kValues>
constexpr std::array<std::string_view, sizeof...(kValues)> Table(std::integer_sequence<int, kValues...>) {
  return {NameOf<static_cast<Enum>(kValues)>()...};
}

template <class Enum>
inline constexpr auto kTable = Table<Enum>(std::make_integer_sequence<int, 65>());

std::string Spell(std::span<const std::string_view> names, int value);
std::optional<int> Parse(std::span<const std::string_view> names, std::string_view text);

}  // namespace enum_names

/// The member's name. A value without one gives the names of its bits joined by ",", or else its number.
template <class Enum>
std::string EnumName(Enum value) {
  return enum_names::Spell(enum_names::kTable<Enum>, static_cast<int>(value));
}

/// The way back from `EnumName`.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view text) {
  const std::optional<int> value = enum_names::Parse(enum_names::kTable<Enum>, text);
  return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}
