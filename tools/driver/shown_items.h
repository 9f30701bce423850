#pragma once

// The screen as a player sees it. A `path` here is the end of an object's path, in whole names: "Shop/Close" finds
// "Home/Popups/Shop/Close" but not "Home/Popups/SkinShop/Close".

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/core/list.h"

class SceneObject;

/// A text or a control on the screen. A text may be drawn in the world, as a score's popup is.
struct ShownItem {
  std::string path;
  bool isControl = false;
  /// In pixels, from the top left.
  Bounds pixels;
  /// For a control, its first label.
  std::string text;
  /// A pixel at which a tap arrives at this control, or at the one that this text labels.
  std::optional<Vec2> tapPixel;
  /// False for a control that is switched off, and so ignores the taps that arrive.
  bool responds = false;
  /// The text leaves its box.
  bool overflows = false;
  /// For a text, the height of its font as drawn, in pixels: after shrinking to fit and any scaling.
  std::optional<float> size;
};

/// In draw order: the world's texts, then the canvases'.
List<ShownItem> ListShownItems();
/// The controls among them that would take a tap now.
List<ShownItem> ListTappableItems();
/// The shown texts whose font is drawn under `height` units high.
List<ShownItem> ListSmallTexts(float height = 30);
/// The tappable controls whose touch area is under `side` units across or high (a 16:9 screen is 1080 units high).
List<ShownItem> ListSmallControls(float side = 120);

bool PathEndsWith(std::string_view fullPath, std::string_view path);

/// Whether anything is drawn on or below an object at `path`. It may lie under something else.
bool IsPathShown(std::string_view path);

// Each of these throws, saying why, unless exactly one object fits.

SceneObject& ActiveObjectAt(std::string_view path);
/// The pixel at which to tap the shown control at `path`. Throws when it is covered, too.
Vec2 TapPixelOf(std::string_view path);
/// Which switch is off, when the shown control at `path` would ignore a tap that arrives.
std::optional<std::string> WhyIgnoresTaps(std::string_view path);
/// The shown text at `path`, or the label of the control there.
std::string ShownTextAt(std::string_view path);
