#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "scenes/theme/palette.h"

namespace theme {

/// An empty root that fills the screen, and lies on top whenever its panel is shown.
SceneObject& PanelRoot(SceneObject& popups, std::string name);

struct DialogShape {
  /// At most 1840 x 930, to leave room for the title and the close button.
  Vec2 size{1000, 720};
  bool closable = true;
  /// Whether a row of buttons runs along the bottom.
  bool hasActions = true;
};

struct DialogParts {
  /// Dims the screen and stops taps.
  SceneObject& root;
  /// The cream panel, which pops in.
  SceneObject& frame;
  /// The room between the title and the actions.
  SceneObject& body;
  /// A centred row for the buttons.
  SceneObject& actions;
  Text& title;
  /// Unset unless it is closable.
  Handle<Button> close;
};

DialogParts Dialog(SceneObject& popups, std::string name, std::string title, const DialogShape& shape = {});

/// The pink title that overlaps the top edge of `parent`.
Text& TitleRibbon(SceneObject& parent, std::string title, float width);
/// The round cross on the top right corner of `parent`.
Button& CloseButton(SceneObject& parent);

struct PageParts {
  SceneObject& root;
  /// The screen below the header, within the margins.
  SceneObject& body;
  Text& title;
  Button& back;
};

/// A full-screen page on the backdrop, with a way back and a title in its header. The header's right is left free
/// for a counter.
PageParts Page(SceneObject& popups, std::string name, std::string title);
/// The same on a root that is no panel's.
PageParts PageOn(SceneObject& root, std::string title);

}  // namespace theme
