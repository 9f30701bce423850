#pragma once

#include <string>

#include "engine/scene/rect_transform.h"
#include "engine/ui/text.h"

namespace theme {

/// How a text looks:  `Outlined(kLarge)`,  `Caption(kSmall).Left().Wrapped()`.  Every text shrinks before it overflows.
struct Lettering {
  TextStyle style;

  Lettering Left() const { return Aligned(Anchor::kLeft); }
  Lettering Right() const { return Aligned(Anchor::kRight); }
  Lettering Aligned(Vec2 anchor) const;
  Lettering Wrapped() const;
  /// For what the player typed: no markup, and cut short where twelve wide letters would not fit.
  Lettering ForNames() const;
  Lettering Colored(Color color) const;
};

/// White with an ink outline; reads on anything.
Lettering Outlined(float size);
/// Gold with an ink outline, for amounts and prizes.
Lettering Golden(float size);
/// Plain ink, on cream and sand.
Lettering Inked(float size);
/// Plain brown, for the lesser texts on cream and sand.
Lettering Caption(float size);
/// Plain white, on smoke and other dark grounds.
Lettering Plain(float size);

Text& Label(SceneObject& parent, std::string name, std::string text, const Lettering& lettering,
            const Place& place = Fill());

}  // namespace theme
