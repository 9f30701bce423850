/*
 * Builds text styles by value and makes labels from them. Plain is the base of the other looks,
 * and the modifiers return a changed copy, so they chain and leave the original as it was.
 */
#include "scenes/theme/texts.h"

#include "engine/scene/scene_object.h"
#include "scenes/theme/palette.h"

namespace theme {

Lettering Lettering::Aligned(Vec2 anchor) const {
  Lettering changed = *this;
  changed.style.alignment = anchor;
  return changed;
}

Lettering Lettering::Wrapped() const {
  Lettering changed = *this;
  changed.style.wrap = true;
  return changed;
}

Lettering Lettering::ForNames() const {
  Lettering changed = *this;
  changed.style.cutShort = true;
  changed.style.richText = false;
  return changed;
}

Lettering Lettering::Colored(Color color) const {
  Lettering changed = *this;
  changed.style.color = color;
  // A bottom colour left from before would still tint the lower part of the text, so it goes too.
  changed.style.bottomColor.reset();
  return changed;
}

// The smallest size is capped by the size itself: 44 may shrink to 30, while 20 stays at 20.
Lettering Plain(float size) { return {{.size = size, .minSize = std::min(size, kTiny)}}; }
Lettering Inked(float size) { return Plain(size).Colored(kInk); }
Lettering Caption(float size) { return Plain(size).Colored(kBrown); }

Lettering Outlined(float size) {
  Lettering lettering = Plain(size);
  lettering.style.outlineColor = kInk;
  lettering.style.outlineWidth = 1.5F + size * 0.07F;
  lettering.style.shadowDepth = size * 0.05F;
  return lettering;
}

Lettering Golden(float size) {
  Lettering lettering = Outlined(size).Colored(ShadesOf(Hue::Gold).light);
  // Must follow Colored, which clears the bottom colour.
  lettering.style.bottomColor = ShadesOf(Hue::Gold).body;
  return lettering;
}

Text& Label(SceneObject& parent, std::string name, std::string text, const Lettering& lettering, const Place& place) {
  return AddRect(parent, std::move(name), place).Add<Text>(std::move(text), lettering.style);
}

}  // namespace theme
