#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "scenes/theme/palette.h"

namespace theme {

/// A button and what is on it. It converts to the `Handle<Button>` that most screens want.
struct ButtonParts {
  Button& button;
  Handle<Text> label;
  Handle<Image> icon;

  operator Handle<Button>() const { return button; }
  SceneObject& Object() const { return button.Object(); }
};

/// A button that shows `art` and nothing else; with "" it is invisible.
Button& BareButton(SceneObject& parent, std::string name, std::string_view art, const Place& place);

ButtonParts TextButton(SceneObject& parent, std::string name, std::string text, Hue hue,
                       const Place& place = Sized(kButtonSize));
/// An icon, with the text to its right.
ButtonParts IconTextButton(SceneObject& parent, std::string name, std::string_view art, std::string text, Hue hue,
                           const Place& place = Sized(kButtonSize));
/// Asks for a rewarded video.
ButtonParts VideoButton(SceneObject& parent, std::string name, std::string text,
                        const Place& place = Sized(kWideButtonSize));
/// The same for an amount of the item that `art` shows.
ButtonParts VideoForItemButton(SceneObject& parent, std::string name, std::string amount, std::string_view art);
/// Pays in coins, unless the screen's code changes the icon.
ButtonParts PriceButton(SceneObject& parent, std::string name, std::string price,
                        const Place& place = Sized(kButtonSize));

ButtonParts IconButton(SceneObject& parent, std::string name, std::string_view art, Hue hue,
                       const Place& place = Sized(kIconButtonSize));
ButtonParts RoundButton(SceneObject& parent, std::string name, std::string_view art, Hue hue,
                        const Place& place = Sized(kIconButtonSize));
/// A way into a feature: its icon on a violet tile, its name across the bottom.
ButtonParts EntryButton(SceneObject& parent, std::string name, std::string_view art, std::string text,
                        const Place& place = Sized(kEntrySize));

/// One tab of a row. `selected` covers the resting look, and starts inactive.
struct TabParts {
  Button& button;
  SceneObject& selected;
  Text& label;
};
/// A tab is drawn this high along the bottom of its place, which may be taller so that a thumb finds it.
constexpr float kTabHeight = 96;
TabParts Tab(SceneObject& parent, std::string name, std::string text, const Place& place = Sized({260, 120}));

Toggle& Switch(SceneObject& parent, std::string name, const Place& place = Sized({150, 80}));

}  // namespace theme
