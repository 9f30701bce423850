/*
 * Assembles small composite widgets from the boxes, pictures and labels of the theme. Most
 * builders make a root at the given place, then hang an icon and a text on it and return
 * references to them, so that the caller can fill them in later. Many sizes are worked out from
 * the root's height at the moment of building and don't follow a later resize, so the place must
 * already give the right height. The scroll list helpers at the end work together: SpanTheWidth
 * counts on the padding that ScrollList sets.
 */
#include "scenes/theme/widgets.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/layout.h"
#include "scenes/theme/pictures.h"
#include "scenes/theme/resize.h"
#include "scenes/theme/texts.h"

namespace theme {

namespace {

/// What lies on a counter's pill, which is `height` high and as wide as `root`.
IconText CounterParts(SceneObject& root, std::string_view art, float height) {
  // The icon starts 0.2 of the height left of the pill and is 1.25 wide, so it ends at 1.05, where
  // the label begins. On a pill 76 high that is a 95 icon from -15.2 to 79.8.
  Image& icon = Picture(root, "Icon", art, At(Anchor::kLeft, {-height * 0.2F, 0}, Vec2(height * 1.25F)));
  return {root, icon, Label(root, "Count", "0", Outlined(height * 0.64F), Fill({height * 1.05F, 0, height * 0.3F, 0}))};
}

}  // namespace

IconText Counter(SceneObject& parent, std::string name, std::string_view art, const Place& place, Color tint) {
  SceneObject& root = Box(parent, std::move(name), "Kit/pill", place, tint).Object();
  return CounterParts(root, art, root.Rect().Size().y);
}

IconText TouchCounter(SceneObject& parent, std::string name, std::string_view art, const Place& place, Color tint) {
  SceneObject& root = AddRect(parent, std::move(name), place);
  // The pill, and through CounterParts the icon and font too, use the standard counter height
  // however tall the root is, so a larger tap area doesn't enlarge the look.
  Box(root, "Pill", "Kit/pill", Sized({root.Rect().Size().x, kCounterSize.y}), tint);
  return CounterParts(root, art, kCounterSize.y);
}

IconText ItemCell(SceneObject& parent, std::string name, const Place& place) {
  SceneObject& root = Box(parent, std::move(name), "Kit/cell", place).Object();
  // The count stands under the icon rather than over it, so that a small cell's count reads as well as a big one's.
  const float height = root.Rect().Size().y;
  // A cell 170 high would get 40.8, which is raised to 44; one 250 high would get 60, which is
  // lowered to 56.
  const float size = std::clamp(height * 0.24F, kNormal, kLarge);
  const float band = size * 1.2F;
  // The icon's lower edge is given as a fraction of the cell, at the top of the count's band: for
  // a height of 170 that is (52.8 + 2) / 170, about 0.32. The height must not be zero.
  Image& icon = Picture(root, "Icon", "", Between({0.14F, (band + 2) / height}, {0.86F, 0.94F}));
  return {root, icon, Label(root, "Count", "", Outlined(size), BottomBand(2, band, 2))};
}

IconText StatCard(SceneObject& parent, std::string name, std::string_view art, std::string caption,
                  const Place& place) {
  SceneObject& root = Card(parent, std::move(name), place);
  Image& icon = Picture(root, "Icon", art, Between({0.1F, 0.52F}, {0.9F, 0.94F}));
  const float size = root.Rect().Size().y * 0.27F;
  Text& figure = Label(root, "Value", "0", Inked(size), Between({0.05F, 0.22F}, {0.95F, 0.54F}));
  Label(root, "Caption", std::move(caption), Caption(kSmall), Between({0.05F, 0.04F}, {0.95F, 0.26F}));
  return {root, icon, figure};
}

IconText EntryTile(SceneObject& parent, std::string name, std::string_view art, std::string text, const Place& place) {
  SceneObject& root = Box(parent, std::move(name), "Kit/button_violet", place).Object();
  Image& icon = Picture(root, "Icon", art, Fill({14, 8, 14, 22}));
  // The negative values push the label out of the tile: it reaches from 24 below the bottom edge
  // to 24 above it, and 21 past each side.
  return {root, icon, Label(root, "Label", std::move(text), Outlined(kSmall), BottomBand(-24, 48, -21))};
}

Text& EntryTimer(SceneObject& entry) {
  // At 66 below the entry and 42 high, the pill's top is 24 below the entry, just where the label
  // of an EntryTile ends.
  SceneObject& pill = Box(entry, "Timer", "Kit/pill", At(Anchor::kBottom, {0, -66}, {160, 42}), kSmoke).Object();
  return Label(pill, "Time", "", Plain(kTiny));
}

IconText Amount(SceneObject& parent, std::string name, std::string_view art, const Place& place) {
  SceneObject& root = AddRect(parent, std::move(name), place);
  const float height = root.Rect().Size().y;
  Image& icon = Picture(root, "Icon", art, At(Anchor::kLeft, {0, 0}, Vec2(height)));
  // Aligned left, so that a short amount stays beside its icon rather than in the middle of the
  // room left over.
  return {root, icon, Label(root, "Count", "0", Golden(height * 0.74F).Left(), Fill({height * 1.1F, 0, 0, 0}))};
}

Slider& Bar(SceneObject& parent, std::string name, Hue hue, const Place& place) {
  SceneObject& track = Box(parent, std::move(name), "Kit/bar_track", place).Object();
  // A thin bar gets a thinner rim, so the fill keeps most of the height: a track 28 high has a rim
  // of 4, and from 42 up it is 6.
  const Insets inset = Insets::All(std::min(6.F, track.Rect().Size().y / 7));
  auto& slider = track.Add<Slider>();
  // The shade's name is part of the art's path, so renaming a shade in the palette changes which
  // art is looked up here.
  slider.SetFill(Box(track, "Fill", fmt::format("Kit/bar_{}", ShadesOf(hue).name), Fill(inset)).Object());
  return slider;
}

Text& Badge(SceneObject& parent, std::string name) {
  const Place corner = At(Anchor::kBottomRight, {12, -6}, {70, 58});
  return Label(Box(parent, std::move(name), "Kit/pill", corner, kInk).Object(), "Count", "0", Plain(kNormal));
}

Text& Tag(SceneObject& parent, std::string name, std::string text, const Place& place) {
  SceneObject& tag = Box(parent, std::move(name), "Kit/tag", place).Object();
  return Label(tag, "Label", std::move(text), Outlined(kNormal), Fill(Insets::Sides(10, 0)));
}

IconText LockCover(SceneObject& parent, std::string name) {
  SceneObject& root = Box(parent, std::move(name), "Kit/box", Fill(), kInk.WithAlpha(0.72F)).Object();
  const float side = std::min(root.Rect().Size().y * 0.5F, 130.F);
  Image& icon = Picture(root, "Icon", "Icons/lock", Centered({0, 26}, Vec2(side)));
  // Both anchors are at mid-height, and the insets follow the icon's size. With a side of 100 the
  // icon ends 24 below the middle, and the label runs from 28 to 84 below it, 56 high for every
  // side.
  const Place below = Between(Anchor::kLeft, Anchor::kRight, {8, side / 2 - 22, 8, -side / 2 - 34});
  return {root, icon, Label(root, "Label", "", Outlined(kNormal), below)};
}

ScrollView& ScrollList(SceneObject& parent, std::string name, const Place& place, Orientation orientation, int columns,
                       float gap) {
  ScrollView& view = AddScrollView(parent, std::move(name), place, orientation);
  SceneObject& content = view.Content();
  const bool vertical = orientation == Orientation::Vertical;
  // The cast gives both branches one type; a grid and a row layout have no common type that the
  // conditional could pick by itself. A horizontal list ignores the columns.
  LayoutGroup& layout =
      vertical ? static_cast<LayoutGroup&>(content.Add<GridLayout>(columns, Vec2(gap))) : content.Add<RowLayout>(gap);
  // The content fits its children along the scrolling axis alone; across it, the width or height
  // stays as it was.
  layout.fit = vertical ? Fit::Height : Fit::Width;
  layout.padding = Insets::All(gap / 2);
  return view;
}

void SpanTheWidth(ScrollView& list, int columns, float gap) {
  SceneObject& content = list.Content();
  // The columns take what is left after the gaps between them and the padding, together one gap
  // for each column. For 1000 wide, 3 columns and a gap of 24 that is (1000 - 72) / 3, about 309.
  // The columns and gap must match those of the list, and columns must not be zero.
  OnResize(content, [&content, columns, gap] {
    // The list's padding is half a gap at each side.
    const float width = (content.Rect().Size().x - gap * static_cast<float>(columns)) / static_cast<float>(columns);
    for (SceneObject* row : content.Children()) row->Rect().SetSize({width, row->Rect().Size().y});
  });
}

void FadeEnds(ScrollView& list, float length, Color tint) {
  // The fades are children of the list and not of its content, so they stay at the edges while the
  // rows scroll. The bottom one is the same art turned half round.
  Box(list.Object(), "FadeTop", "Kit/fade", TopBand(0, length), tint);
  Box(list.Object(), "FadeBottom", "Kit/fade", BottomBand(0, length), tint).Object().SetLocalRotation(180);
}

}  // namespace theme
