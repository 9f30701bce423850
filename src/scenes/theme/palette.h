#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace theme {

/// Green plays and confirms, gold is coins and videos, blue is neutral, pink is titles and danger, violet is entries.
enum class Hue { Green, Gold, Blue, Pink, Violet };

struct Shades {
  const char* name;
  Color light;
  Color body;
  Color lip;
};

constexpr Shades ShadesOf(Hue hue) {
  constexpr Shades kShades[] = {
      {"green", Color::Hex(0x8cf05a), Color::Hex(0x3fbf3a), Color::Hex(0x238a2e)},
      {"gold", Color::Hex(0xffe066), Color::Hex(0xffb020), Color::Hex(0xc9770a)},
      {"blue", Color::Hex(0x6fd3ff), Color::Hex(0x2b9bf4), Color::Hex(0x1a63c4)},
      {"pink", Color::Hex(0xff9ac4), Color::Hex(0xf5487f), Color::Hex(0xb52359)},
      {"violet", Color::Hex(0xb99bff), Color::Hex(0x7c55ee), Color::Hex(0x4d2fb0)},
  };
  return kShades[static_cast<int>(hue)];
}

constexpr Color kInk = Color::Hex(0x1d1b4b);
constexpr Color kCream = Color::Hex(0xfff6e3);
constexpr Color kSand = Color::Hex(0xf3e2bf);
constexpr Color kBrown = Color::Hex(0x6b5222);
/// Over the screen behind a dialog.
constexpr Color kDim = Color::Hex(0x0e0d33, 0.78F);
/// Behind counters and lists that lie on the arena or the backdrop.
constexpr Color kSmoke = kInk.WithAlpha(0.62F);
/// The floor's darkest blue, for what stands on it and must hide it.
constexpr Color kFloorShade = Color::Hex(0x1a2059);
/// Over the art of what is still locked.
constexpr Color kLockedTint = Color::Hex(0x8a88b8);

// Font sizes. No text is smaller than the first.
constexpr float kTiny = 30;
constexpr float kSmall = 36;
/// Captions and the heads of rows, a step under the body text beside them.
constexpr float kCompact = 40;
constexpr float kNormal = 44;
constexpr float kLarge = 56;
constexpr float kTitle = 76;
constexpr float kHuge = 140;

/// From the screen's edges to what is anchored there.
constexpr float kMargin = 36;
constexpr float kGap = 24;
constexpr Vec2 kButtonSize{300, 128};
constexpr Vec2 kWideButtonSize{400, 128};
constexpr Vec2 kIconButtonSize{120, 120};
constexpr Vec2 kEntrySize{150, 150};
constexpr Vec2 kCounterSize{310, 76};

}  // namespace theme
