/*
 * Turns the widgets of the canvases and the texts of the world into one list of items in pixels,
 * and finds single objects by the end of their path. The lists of tappable, small and tiny items
 * are filtered from that one list, so they agree on what is shown. Lookups by path go through
 * `RequireOne`, which throws unless one object fits; only `IsPathShown` accepts none or several.
 * Nothing is cached: each call reads the scene anew, so a result describes the moment of the call.
 */
#include "driver/shown_items.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/app/screen.h"
#include "engine/draw/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"
#include "engine/text/world_text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/shown_ui.h"
#include "engine/ui/text.h"

namespace {

// Pixels count from the top left, so that corner becomes the minimum and the bottom right the
// maximum.
Bounds InPixels(const Bounds& bounds) {
  return {Screen::ToPixels(bounds.At(Anchor::kTopLeft)), Screen::ToPixels(bounds.At(Anchor::kBottomRight))};
}

/// The middle if that is free. A player would find the part that sticks out from under something, too.
std::optional<Vec2> FindTapPixel(const Bounds& bounds, const Control* control) {
  if (!control) return std::nullopt;
  // Nine points are tried, and a hit counts only if it reaches this very control, not another one
  // lying on it. A control that is free only between these points counts as covered.
  for (const float y : {0.5F, 0.2F, 0.8F}) {
    for (const float x : {0.5F, 0.2F, 0.8F}) {
      const Vec2 point = bounds.At({x, y});
      if (EventSystem::ControlAt(point) == control) return Screen::ToPixels(point);
    }
  }
  return std::nullopt;
}

/// The control that the widget is, or labels.
const Control* ControlOf(const ShownWidget& widget) {
  if (widget.control) return widget.control;
  const Control* around = widget.object->FindInParents<Control>();
  // A scroll view holds its texts as content, so they are not its labels and count as belonging to
  // no control.
  return dynamic_cast<const ScrollView*>(around) ? nullptr : around;
}

std::string TextOf(const ShownWidget& widget, const List<ShownWidget>& all) {
  if (widget.text) return widget.text->GetText();
  const auto label = std::ranges::find_if(
      all, [&](const ShownWidget& other) { return other.text && ControlOf(other) == widget.control; });
  // The first text in the list that belongs to the same control wins; a control without a label
  // gives an empty string.
  return label == all.end() ? "" : label->text->GetText();
}

bool IsAt(const SceneObject& object, std::string_view path) {
  // The last name is compared first, which rules out other objects before their full path is asked
  // for. It is only a first sieve: an object named "lose" passes it for "Shop/Close" and fails the
  // second test.
  return path.ends_with(object.Name()) && PathEndsWith(object.Path(), path);
}

void CollectActive(SceneObject& object, std::string_view path, List<SceneObject*>& matches) {
  // An inactive object hides everything below it, so the whole branch is skipped.
  if (!object.IsActiveInHierarchy()) return;
  if (IsAt(object, path)) matches.push_back(&object);
  for (SceneObject* child : object.Children()) CollectActive(*child, path, matches);
}

List<SceneObject*> ActiveObjectsAt(std::string_view path) {
  List<SceneObject*> matches;
  Scenes::ForEachRoot([&](SceneObject& root) { CollectActive(root, path, matches); });
  return matches;
}

// The error lists every match, so that the caller can lengthen the path until it fits one. With no
// match among the shown widgets, it looks again among all active objects, since one inside a
// scroll view may merely be out of sight.
void RequireOne(const List<SceneObject*>& matches, std::string_view kind, std::string_view path) {
  if (matches.Count() == 1) return;
  std::string error = fmt::format("{} {} at {}", matches.empty() ? "No" : "More than one", kind, path);
  for (const SceneObject* match : matches) error += "; " + match->Path();
  const auto scrolls = [](const SceneObject* object) { return object->FindInParents<ScrollView>() != nullptr; };
  if (matches.empty() && std::ranges::any_of(ActiveObjectsAt(path), scrolls)) error += "; it may be scrolled away";
  throw std::runtime_error(error);
}

ShownWidget OnlyWidgetAt(std::string_view path, std::string_view kind, const auto& isOfKind) {
  List<SceneObject*> matches;
  List<ShownWidget> widgets;
  for (const ShownWidget& widget : ListShownWidgets()) {
    if (!isOfKind(widget) || !IsAt(*widget.object, path)) continue;
    // One object can yield several widgets. Objects are counted once each, so that such an object
    // does not pass for an ambiguous path.
    if (!matches.Contains(widget.object)) matches.push_back(widget.object);
    widgets.push_back(widget);
  }
  RequireOne(matches, kind, path);
  // `RequireOne` has thrown if nothing matched, so the list is not empty here. Of several widgets
  // on the object, the last listed is taken.
  return widgets.back();
}

/// Where the main camera shows a point of `text`, given in the text's own units.
Vec2 PixelOf(const Camera& camera, const WorldText& text, Vec2 point) {
  const Vec2 world = text.Object().LocalToWorld().Point(point / WorldText::kUnitsPerWorldUnit);
  return Screen::ToPixels(camera.WorldToScreen(world));
}

/// The texts drawn in the world, such as a score's popup, that the main camera shows. They lie under the canvases.
void AddWorldTexts(List<ShownItem>& items) {
  const Handle<Camera> camera = Camera::Main();
  if (!camera) return;
  const Bounds screen{Vec2(0), Screen::PixelSize()};
  List<Bounds> cards = ListOpaqueCards();
  for (Bounds& card : cards) card = InPixels(card);
  // A single card must cover the whole text. Two cards that hide one half each leave it in the
  // list.
  const auto isUnderACard = [&cards](const Bounds& pixels) {
    return std::ranges::any_of(cards, [&](const Bounds& card) { return card.Contains(pixels); });
  };
  for (const WorldText* text : Scenes::FindAll<WorldText>()) {
    const bool seen = (camera->Layers() & LayerBit(text->Object().Layer())) != 0;
    if (!text->IsEnabled() || !seen || text->GetColor().a <= 0 || text->GetText().empty()) continue;
    const Bounds letters = text->Layout().TextBounds();
    // The projection can swap or turn the corners, so the minimum and maximum are taken afresh
    // below.
    const Vec2 corner = PixelOf(*camera, *text, letters.min);
    const Vec2 oppositeCorner = PixelOf(*camera, *text, letters.max);
    const Bounds pixels =
        Bounds{glm::min(corner, oppositeCorner), glm::max(corner, oppositeCorner)}.Intersection(screen);
    if (pixels.IsEmpty() || isUnderACard(pixels)) continue;
    // Measured between two projected points, so the text's own scale and the camera's zoom are
    // both included.
    const float size = Length(PixelOf(*camera, *text, {0, text->Layout().FittedSize()}) - PixelOf(*camera, *text, {}));
    items.push_back({.path = text->Object().Path(), .pixels = pixels, .text = text->GetText(), .size = size});
  }
}

}  // namespace

List<ShownItem> ListShownItems() {
  const List<ShownWidget> widgets = ListShownWidgets();
  List<ShownItem> items;
  AddWorldTexts(items);
  for (const ShownWidget& widget : widgets) {
    const Control* control = ControlOf(widget);
    items.push_back({.path = widget.object->Path(),
                     .isControl = widget.control != nullptr,
                     .pixels = InPixels(widget.bounds),
                     .text = TextOf(widget, widgets),
                     .tapPixel = FindTapPixel(widget.bounds, control),
                     .responds = control && control->Responds(),
                     .overflows = widget.text && widget.text->Overflows(),
                     .size = widget.text ? std::optional(widget.textSize * Screen::PixelsPerUnit()) : std::nullopt});
  }
  return items;
}

// The match must begin at a whole name. For "SkinShop/Close" and "Shop/Close" the rest is "Skin",
// which does not end in a slash, so it fails. An empty path matches nothing.
bool PathEndsWith(std::string_view fullPath, std::string_view path) {
  if (path.empty() || !fullPath.ends_with(path)) return false;
  fullPath.remove_suffix(path.size());
  return fullPath.empty() || fullPath.back() == '/' || path.front() == '/';
}

bool IsPathShown(std::string_view path) {
  const List<SceneObject*> matches = ActiveObjectsAt(path);
  bool shown = false;
  WalkCanvases(WalkFor::Drawing, [&](SceneObject& object, const CanvasParts& /*parts*/, const CanvasState& state) {
    if (std::ranges::none_of(matches, [&](const SceneObject* match) { return object.IsWithin(*match); })) return;
    // What is left after clipping must have both width and height, so an object scrolled out of
    // its view does not count.
    const Vec2 size = state.clip.Intersection(state.toScreen.Enclose(object.Rect().LocalBounds())).Size();
    shown |= size.x > 0 && size.y > 0;
  });
  return shown;
}

SceneObject& ActiveObjectAt(std::string_view path) {
  const List<SceneObject*> matches = ActiveObjectsAt(path);
  RequireOne(matches, "active object", path);
  return *matches.front();
}

// Every item returned has a `tapPixel`, so callers may read it without a check.
List<ShownItem> ListTappableItems() {
  List<ShownItem> items = ListShownItems();
  std::erase_if(items, [](const ShownItem& item) { return !item.isControl || !item.responds || !item.tapPixel; });
  return items;
}

List<ShownItem> ListSmallControls(float side) {
  List<ShownItem> items = ListTappableItems();
  std::erase_if(items, [&](const ShownItem& item) {
    const Vec2 units = item.pixels.Size() / Screen::PixelsPerUnit();
    // Both sides must be long enough to leave the list: with a side of 120, a control of 200 by
    // 100 units stays in it.
    return units.x >= side && units.y >= side;
  });
  return items;
}

List<ShownItem> ListSmallTexts(float height) {
  List<ShownItem> items = ListShownItems();
  // Items without a size are controls with no text of their own, and they drop out. At 0.5 pixels
  // per unit a height of 30 means 15 pixels, so a text of 14 stays and one of 15 goes.
  std::erase_if(items,
                [&](const ShownItem& item) { return !item.size || *item.size >= height * Screen::PixelsPerUnit(); });
  return items;
}

// A switched-off control still gets a pixel here, as long as taps reach it; `WhyIgnoresTaps` tells
// whether it would respond.
Vec2 TapPixelOf(std::string_view path) {
  const ShownWidget target = OnlyWidgetAt(path, "shown control", [](const ShownWidget& one) { return one.control; });
  if (const std::optional<Vec2> pixel = FindTapPixel(target.bounds, target.control)) return *pixel;
  const SceneObject* cover = EventSystem::Raycast(target.bounds.Center());
  throw std::runtime_error(target.object->Path() + (cover ? " is covered by " + cover->Path() : " takes no taps now"));
}

std::optional<std::string> WhyIgnoresTaps(std::string_view path) {
  const ShownWidget target = OnlyWidgetAt(path, "shown control", [](const ShownWidget& one) { return one.control; });
  if (target.control->Responds()) return std::nullopt;
  // Climbs from the control to the root and names the nearest switch that is off, be it a
  // control's own or that of a canvas group in effect.
  for (SceneObject* object = target.object; object; object = object->Parent()) {
    const CanvasParts& parts = CanvasParts::Of(*object);
    const bool off = (parts.control && !parts.control->IsInteractable()) ||
                     (InEffect(parts.group) && !parts.group->IsInteractable());
    if (off) return object == target.object ? "it is switched off" : object->Path() + " is switched off";
  }
  return "it is not running";
}

std::string ShownTextAt(std::string_view path) {
  // Any kind of widget fits, so the path may name a text or a control. The full list is needed as
  // well, because a control's label is a widget of its own.
  return TextOf(OnlyWidgetAt(path, "shown text", [](const ShownWidget&) { return true; }), ListShownWidgets());
}
