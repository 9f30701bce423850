/*
 * Builds the kit's buttons, tabs and switches as scene objects under a given parent. The coloured
 * ones start from `ColoredButton`, which places the plate; label and icon sizes are then worked
 * out from the height that the plate got. The video and price buttons are `IconTextButton` with a
 * fixed icon. The returned structs hold references into the scene, so that a screen can wire up
 * its own behaviour and change the texts later.
 */
#include "scenes/theme/buttons.h"

#include "engine/scene/scene_object.h"
#include "scenes/theme/pictures.h"
#include "scenes/theme/texts.h"
#include "scenes/theme/widgets.h"

namespace theme {
namespace {

/// The darker edge along a button's bottom; what is on the button is centred above it.
constexpr float kLip = 10;

// The sprite's name joins shape and hue: the shape "round" in a hue named "green" gives
// "Kit/round_green". A new shape therefore needs a sprite for each hue it is used with.
Button& ColoredButton(SceneObject& parent, std::string name, std::string_view shape, Hue hue, const Place& place) {
  return BareButton(parent, std::move(name), fmt::format("Kit/{}_{}", shape, ShadesOf(hue).name), place);
}

float HeightOf(const Button& button) { return button.Object().Rect().Size().y; }

// The text is 43% of the button's height but never smaller than `kSmall`; a button 128 high gets a
// size of about 55. The size is set once, so a later change of height leaves it as it is.
Text& ButtonLabel(Button& button, std::string text, float leftInset) {
  const float size = std::max(kSmall, HeightOf(button) * 0.43F);
  return Label(button.Object(), "Label", std::move(text), Outlined(size), Fill({leftInset, 0, 18, kLip}));
}

// Raising the centre by half the lip puts the icon in the middle of the face above it. A button
// 100 high with a share of 0.68 gets an icon 68 across.
ButtonParts WithIcon(Button& button, std::string_view art, float share) {
  const Place place = Centered({0, kLip / 2}, Vec2(HeightOf(button) * share));
  return {button, nullptr, Picture(button.Object(), "Icon", art, place)};
}

}  // namespace

Button& BareButton(SceneObject& parent, std::string name, std::string_view art, const Place& place) {
  return Box(parent, std::move(name), art, place).Object().Add<Button>();
}

ButtonParts TextButton(SceneObject& parent, std::string name, std::string text, Hue hue, const Place& place) {
  Button& button = ColoredButton(parent, std::move(name), "button", hue, place);
  return {button, ButtonLabel(button, std::move(text), 18), nullptr};
}

ButtonParts IconTextButton(SceneObject& parent, std::string name, std::string_view art, std::string text, Hue hue,
                           const Place& place) {
  Button& button = ColoredButton(parent, std::move(name), "button", hue, place);
  // The label starts where the icon ends. At a height of 100 the icon is 62 wide after a margin of
  // 17.36, so the label's left inset is 79.36.
  const float side = HeightOf(button) * 0.62F;
  const float margin = side * 0.28F;
  Image& icon = Picture(button.Object(), "Icon", art, At(Anchor::kLeft, {margin, kLip / 2}, Vec2(side)));
  return {button, ButtonLabel(button, std::move(text), margin + side), icon};
}

ButtonParts VideoButton(SceneObject& parent, std::string name, std::string text, const Place& place) {
  return IconTextButton(parent, std::move(name), "Icons/video", std::move(text), Hue::Gold, place);
}

ButtonParts VideoForItemButton(SceneObject& parent, std::string name, std::string amount, std::string_view art) {
  const ButtonParts video = VideoButton(parent, std::move(name), std::move(amount));
  // Replaces the inset that only made room for the video icon. The item takes 24 + 76 = 100 units
  // on the right, so 104 on both sides clears it and keeps the amount centred.
  video.label->Object().Rect().Set(Fill({104, 0, 104, kLip}));
  Picture(video.Object(), "Item", art, At(Anchor::kRight, {-24, kLip / 2}, {76, 76}));
  return video;
}

ButtonParts PriceButton(SceneObject& parent, std::string name, std::string price, const Place& place) {
  return IconTextButton(parent, std::move(name), "Icons/item_coin", std::move(price), Hue::Green, place);
}

ButtonParts IconButton(SceneObject& parent, std::string name, std::string_view art, Hue hue, const Place& place) {
  return WithIcon(ColoredButton(parent, std::move(name), "button", hue, place), art, 0.68F);
}

// The share is lower than on the rectangular plate because a circle has less room for corners: at
// 0.62 an icon's corner lies 0.44 of the height from the centre, inside the radius of 0.5.
ButtonParts RoundButton(SceneObject& parent, std::string name, std::string_view art, Hue hue, const Place& place) {
  return WithIcon(ColoredButton(parent, std::move(name), "round", hue, place), art, 0.62F);
}

ButtonParts EntryButton(SceneObject& parent, std::string name, std::string_view art, std::string text,
                        const Place& place) {
  const IconText tile = EntryTile(parent, std::move(name), art, std::move(text), place);
  return {tile.root.Add<Button>(), tile.text, tile.icon};
}

TabParts Tab(SceneObject& parent, std::string name, std::string text, const Place& place) {
  // The invisible button takes taps over the whole place. With the default height of 120, the top
  // 24 units respond although nothing is drawn there.
  Button& button = BareButton(parent, std::move(name), "", place);
  SceneObject& look = Box(button.Object(), "Look", "Kit/tab_off", BottomBand(0, kTabHeight)).Object();
  SceneObject& selected = Hidden(Box(look, "Selected", "Kit/tab_on").Object());
  return {button, selected, Label(look, "Label", std::move(text), Outlined(kNormal), Fill({14, 6, 14, 0}))};
}

Toggle& Switch(SceneObject& parent, std::string name, const Place& place) {
  auto& toggle = AddRect(parent, std::move(name), place).Add<Toggle>();
  SceneObject& on = Picture(toggle.Object(), "On", "Kit/switch_on").Object();
  SceneObject& off = Picture(toggle.Object(), "Off", "Kit/switch_off").Object();
  // Both looks have the same type, so swapping them would still compile and show the switch the
  // wrong way round.
  toggle.SetLooks(&on, &off);
  return toggle;
}

}  // namespace theme
