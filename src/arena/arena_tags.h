#pragma once

#include <string_view>

/// How a collider says what it is.
namespace ArenaTag {
constexpr std::string_view kHead = "head";
constexpr std::string_view kBodyPart = "body_part";
constexpr std::string_view kBorder = "border";
constexpr std::string_view kSafeZone = "minimap_crown";
constexpr std::string_view kFood = "Food";
constexpr std::string_view kBoost = "boost";
constexpr std::string_view kCoin = "gold";
}  // namespace ArenaTag
