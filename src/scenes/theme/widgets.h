#pragma once

#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "scenes/theme/palette.h"

namespace theme {

/// An icon and a text that belong together.
struct IconText {
  SceneObject& root;
  Image& icon;
  Text& text;
};

/// An amount on a smoky pill, with its icon over the left end. On cream or sand, where smoke turns grey, the pill takes
/// the ink of `kInk` instead.
IconText Counter(SceneObject& parent, std::string name, std::string_view art, const Place& place = Sized(kCounterSize),
                 Color tint = kSmoke);
/// The same for a counter that takes taps. Its root is a thumb high, as `place` must be, and the pill is drawn
/// across its middle.
IconText TouchCounter(SceneObject& parent, std::string name, std::string_view art, const Place& place,
                      Color tint = kSmoke);
/// An icon in an inset slot, with its count across the bottom.
IconText ItemCell(SceneObject& parent, std::string name, const Place& place = Sized({170, 170}));
/// A card with an icon, a figure and what the figure counts.
IconText StatCard(SceneObject& parent, std::string name, std::string_view art, std::string caption,
                  const Place& place = Sized({280, 280}));
/// The look of a hub entry: an icon on a violet tile, and a name across the bottom.
IconText EntryTile(SceneObject& parent, std::string name, std::string_view art, std::string text,
                   const Place& place = Fill());
/// A countdown below the name of a hub entry. The text's parent is the whole pill.
Text& EntryTimer(SceneObject& entry);
/// An icon with golden text to its right.
IconText Amount(SceneObject& parent, std::string name, std::string_view art, const Place& place);

/// A bar that shows a fraction. There is none in violet.
Slider& Bar(SceneObject& parent, std::string name, Hue hue, const Place& place);
/// A count on the bottom right corner of `parent`. The text's parent is the whole badge.
Text& Badge(SceneObject& parent, std::string name = "Badge");
/// A small pink label such as "BEST". The text's parent is the whole tag.
Text& Tag(SceneObject& parent, std::string name, std::string text, const Place& place);

/// Darkens `parent` under a padlock, with room for a line of text. It stops no taps by itself.
IconText LockCover(SceneObject& parent, std::string name = "Lock");

/// A list that scrolls along one axis and grows with the children of its `Content()`.
/// A vertical one with more than one column is a grid.
ScrollView& ScrollList(SceneObject& parent, std::string name, const Place& place,
                       Orientation orientation = Orientation::Vertical, int columns = 1, float gap = kGap);
/// Shares the width of a vertical `ScrollList` of `columns`, `gap` apart, out among its rows whenever its room or its
/// rows change, so that on a wide screen the list fills its panel.
void SpanTheWidth(ScrollView& list, int columns, float gap = kGap);
/// Fades a vertical list out over `length` at its top and bottom edges, so that a row cut by an edge reads as one that
/// scrolls on rather than as a clipped one. The fade is cream, as the panels are; `tint` matches it to another ground.
void FadeEnds(ScrollView& list, float length, Color tint = Color::White());

}  // namespace theme
