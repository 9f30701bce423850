#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/scene/rect_transform.h"

/// How a text looks. Lengths are in the units of its box, and shrink with the text.
struct TextStyle {
  /// The font size; capitals are about two thirds of it.
  float size = 36;
  Color color = Color::White();
  /// When set, each line shades from `color` at the top to this at the bottom.
  std::optional<Color> bottomColor;

  Color outlineColor = Color::Black();
  /// How far the outline reaches beyond the letters; about a tenth of the size looks right.
  float outlineWidth = 0;
  /// How much farther it reaches below them, as a shadow; about half the outline's width looks right.
  float shadowDepth = 0;

  /// Where the text sits in its box: one of `Anchor`.
  Vec2 alignment = Anchor::kCenter;
  /// Breaks lines at the box's width, between words or Chinese characters. "\n" always breaks.
  bool wrap = false;
  /// Above 0, a text that does not fit its box shrinks, down to this size at most.
  float minSize = 0;
  /// A line that is too wide even then is cut short, and ends in an ellipsis.
  bool cutShort = false;
  /// From one baseline to the next, as a multiple of the size.
  float lineSpacing = 1.15F;
  /// Obeys `<color=#rrggbb>` and `</color>`. Switch it off for text that a player typed.
  bool richText = true;

  bool operator==(const TextStyle&) const = default;
};
