/*
 * Builds the images and containers of a screen, each as a child of the object passed in. Box makes
 * the image, and Card, Plate, Dimmer, Shine and Showcase differ from it in art, tint, place or a
 * component or two, while Row, Column and Grid put a layout on a bare rectangle. The helpers
 * return what they made, so calls can be nested and chained.
 */
#include "scenes/theme/pictures.h"

#include "engine/draw/sprites.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/clip_rect.h"
#include "engine/ui/layout.h"
#include "scenes/theme/motion.h"

namespace theme {

Image& Box(SceneObject& parent, std::string name, std::string_view art, const Place& place, Color tint) {
  // With no art name the image gets a null sprite instead of a lookup, which Dimmer relies on to
  // be nothing but its tint.
  auto& image = AddRect(parent, std::move(name), place).Add<Image>(art.empty() ? nullptr : Art(art));
  image.SetColor(tint);
  return image;
}

Image& Picture(SceneObject& parent, std::string name, std::string_view art, const Place& place) {
  Image& image = Box(parent, std::move(name), art, place);
  image.SetKeepAspect(true);
  return image;
}

SceneObject& Card(SceneObject& parent, std::string name, const Place& place) {
  return Box(parent, std::move(name), "Kit/card", place).Object();
}

SceneObject& Plate(SceneObject& parent, std::string name, const Place& place) {
  return Box(parent, std::move(name), "Kit/box", place, kSmoke).Object();
}

Image& Dimmer(SceneObject& parent, std::string name) {
  Image& dim = Box(parent, std::move(name), "", Fill(), kDim);
  dim.SetSolid(true);
  dim.SetRaycastTarget(true);
  return dim;
}

SceneObject& Backdrop(SceneObject& parent) {
  Image& backdrop = Box(parent, "Backdrop", "Kit/backdrop");
  backdrop.SetRaycastTarget(true);
  // Spin hands back the object it was given, so the alpha can still be set on the image at the end
  // of the chain.
  Spin(Picture(backdrop.Object(), "Rays", "Kit/rays", Sized({2800, 2800})).Object(), 2).Get<Image>().SetAlpha(0.13F);
  return backdrop.Object();
}

SceneObject& Shine(SceneObject& parent, const Place& place, Color tint) {
  return Spin(Box(parent, "Shine", "Kit/rays", place, tint).Object(), 20);
}

SceneObject& Showcase(SceneObject& parent, std::string name, const Place& place, Vec2 focus, Hue hue) {
  SceneObject& plate = Box(parent, std::move(name), "Kit/box", place, ShadesOf(hue).lip).Object();
  // The window lies 8 inside the plate, so the plate's lip colour stays visible as a frame. Its
  // ClipRect cuts off the rays that reach past it.
  SceneObject& window = AddRect(plate, "Window", Fill(Insets::All(8))).Add<ClipRect>().Object();
  // The rays are a square 1.25 times as wide as the plate, so a plate 400 wide gets rays of 500.
  // The width is read once, here: a plate resized later keeps the rays it began with.
  Shine(window, Centered(focus, Vec2(plate.Rect().Size().x * 1.25F)), ShadesOf(hue).light.WithAlpha(0.55F));
  return plate;
}

SceneObject& RedDot(SceneObject& parent) {
  return Pulse(Picture(parent, "RedDot", "Kit/red_dot", At(Anchor::kTopRight, {10, 10}, {44, 44})).Object(), 0.1F);
}

SceneObject& Row(SceneObject& parent, std::string name, const Place& place, float gap) {
  return AddRect(parent, std::move(name), place).Add<RowLayout>(gap).Object();
}

SceneObject& Column(SceneObject& parent, std::string name, const Place& place, float gap) {
  return AddRect(parent, std::move(name), place).Add<ColumnLayout>(gap).Object();
}

SceneObject& Grid(SceneObject& parent, std::string name, const Place& place, int columns, float gap) {
  return AddRect(parent, std::move(name), place).Add<GridLayout>(columns, Vec2(gap)).Object();
}

SceneObject& Hidden(SceneObject& object) {
  object.SetActive(false);
  return object;
}

Place TopBand(float top, float height, float sideInset) {
  // Both anchors are on the top edge, so the lower side needs a negative inset to lie below it.
  // With top 10 and height 50 the insets are 10 and -60, and the strip runs from 10 to 60 below
  // the edge.
  return Between(Anchor::kTopLeft, Anchor::kTopRight, {sideInset, top, sideInset, -top - height});
}

Place BottomBand(float bottom, float height, float sideInset) {
  // The mirror of TopBand: both anchors are on the bottom edge, and the negative top inset lifts
  // the upper side to bottom + height above it.
  return Between(Anchor::kBottomLeft, Anchor::kBottomRight, {sideInset, -bottom - height, sideInset, bottom});
}

}  // namespace theme
