#pragma once

#include <string>
#include <string_view>

#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "scenes/theme/palette.h"

namespace theme {

/// Art such as "Icons/trophy", as large as fits the place without distortion. With "" the screen's code sets it.
Image& Picture(SceneObject& parent, std::string name, std::string_view art, const Place& place = Fill());
/// Art that fills its place, nine-sliced when it has borders.
Image& Box(SceneObject& parent, std::string name, std::string_view art, const Place& place = Fill(),
           Color tint = Color::White());

/// A sand card on a cream panel; the result takes its contents.
SceneObject& Card(SceneObject& parent, std::string name, const Place& place);
/// A dark, see-through plate over the arena or the backdrop.
SceneObject& Plate(SceneObject& parent, std::string name, const Place& place);
/// Darkens all behind it, and stops taps.
Image& Dimmer(SceneObject& parent, std::string name = "Dim");
/// The blue sunburst behind a full-screen page. It stops taps.
SceneObject& Backdrop(SceneObject& parent);
/// Slowly turning rays, to lie behind a prize.
SceneObject& Shine(SceneObject& parent, const Place& place, Color tint = ShadesOf(Hue::Gold).light);
/// A plate filled with such rays, which meet `focus` from its middle; the result takes the prize.
SceneObject& Showcase(SceneObject& parent, std::string name, const Place& place, Vec2 focus = Vec2(0),
                      Hue hue = Hue::Violet);

/// The alert on the top right corner of `parent`.
SceneObject& RedDot(SceneObject& parent);

// Containers that line up their active children, centred.
SceneObject& Row(SceneObject& parent, std::string name, const Place& place, float gap = kGap);
SceneObject& Column(SceneObject& parent, std::string name, const Place& place, float gap = kGap);
SceneObject& Grid(SceneObject& parent, std::string name, const Place& place, int columns, float gap = kGap);

/// Starts `object` inactive, and hands it on.
SceneObject& Hidden(SceneObject& object);

/// A strip across the parent, `top` below its top edge or `bottom` above its bottom edge.
Place TopBand(float top, float height, float sideInset = 0);
Place BottomBand(float bottom, float height, float sideInset = 0);

}  // namespace theme
