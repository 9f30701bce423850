/*
 * Assembles the two frames that screens are built in: a box over a dimmed root, and a full page
 * with a header. Both lay out an empty body clear of the title and return references for the
 * caller to fill and wire. `Page` only makes a canvas and passes it to `PageOn`, which works on
 * any root.
 */
#include "scenes/theme/dialog.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/motion.h"
#include "scenes/theme/pictures.h"
#include "scenes/theme/texts.h"

namespace theme {
namespace {

constexpr float kRibbonHeight = 130;
constexpr float kPadding = 56;

Text& Ribbon(SceneObject& parent, std::string title, const Place& place) {
  SceneObject& ribbon = Box(parent, "Ribbon", "Kit/ribbon", place).Object();
  return Label(ribbon, "Title", std::move(title), Outlined(kTitle - 8), Fill({80, 0, 80, 28}));
}

}  // namespace

SceneObject& PanelRoot(SceneObject& popups, std::string name) { return AddCanvas(popups, std::move(name)).Object(); }

// About 55 of the ribbon's 130 units stick out above the parent, and the other 75 lie over it. A
// dialog's body starts 96 down, which clears them.
Text& TitleRibbon(SceneObject& parent, std::string title, float width) {
  return Ribbon(parent, std::move(title), At(Anchor::kTop, {0, kRibbonHeight * 0.42F}, {width, kRibbonHeight}));
}

Button& CloseButton(SceneObject& parent) {
  return RoundButton(parent, "Close", "Icons/close", Hue::Pink,
                     At(Anchor::kTopRight, {30, 30}, Vec2(Control::kMinTouchSize)))
      .button;
}

DialogParts Dialog(SceneObject& popups, std::string name, std::string title, const DialogShape& shape) {
  SceneObject& root = PanelRoot(popups, std::move(name));
  Dimmer(root);
  SceneObject& frame = PopIn(Box(root, "Frame", "Kit/panel", Centered({0, -20}, shape.size)).Object());

  // Without actions the body reaches down to the padding. The actions row is still built, so that
  // its reference is valid, but it then shares that room with the body.
  const float bottom = shape.hasActions ? kPadding + kButtonSize.y + kGap : kPadding;
  SceneObject& body = AddRect(frame, "Body", Fill({kPadding, 96, kPadding, bottom}));
  SceneObject& actions = Row(frame, "Actions", BottomBand(kPadding, kButtonSize.y, kPadding));
  Text& titleText = TitleRibbon(frame, std::move(title), std::min(shape.size.x - 200, 800.F));
  return {root, frame, body, actions, titleText, shape.closable ? &CloseButton(frame) : nullptr};
}

PageParts Page(SceneObject& popups, std::string name, std::string title) {
  return PageOn(PanelRoot(popups, std::move(name)), std::move(title));
}

PageParts PageOn(SceneObject& root, std::string title) {
  Backdrop(root);
  // The ribbon starts `kMargin` below the top edge, so this leaves a gap of 10 between it and the
  // body.
  SceneObject& body = AddRect(root, "Body", Fill({kMargin, kMargin + kRibbonHeight + 10, kMargin, kMargin}));
  Text& titleText = Ribbon(root, std::move(title), At(Anchor::kTop, {0, -kMargin}, {680, kRibbonHeight}));
  const Place corner = At(Anchor::kTopLeft, {kMargin, -kMargin}, kIconButtonSize);
  return {root, body, titleText, IconButton(root, "Close", "Icons/back", Hue::Violet, corner).button};
}

}  // namespace theme
