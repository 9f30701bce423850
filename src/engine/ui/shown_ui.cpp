/*
 * Lists what the canvases show, as two separate walks in draw order. One collects opaque cards
 * alone. The other collects controls and texts, notes beside them how many widgets came before
 * each card, and afterwards drops the texts that a later card hides. Bounds are cut to the clip
 * first, so an object that is wholly clipped away adds nothing.
 */
#include "engine/ui/shown_ui.h"

#include <algorithm>

#include "engine/ui/canvas_walk.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

/// An opaque card, and how many widgets were drawn before it.
struct Cover {
  const SceneObject* object;
  Bounds bounds;
  size_t drawnAfter;
};

/// Beneath a card drawn later, that is not part of it.
bool IsHidden(const ShownWidget& text, size_t index, const List<Cover>& covers) {
  return std::ranges::any_of(covers, [&](const Cover& cover) {
    // A card with `drawnAfter` 4 came after widgets 0 to 3, so it can hide index 3 but not index
    // 4.
    return cover.drawnAfter > index && !cover.object->IsWithin(*text.object) &&
           cover.bounds.Contains(text.bounds.min) && cover.bounds.Contains(text.bounds.max);
  });
}

bool IsOpaqueCard(const Graphic* graphic, const CanvasState& state) {
  const auto* image = dynamic_cast<const Image*>(graphic);
  // The fades multiply: a solid image on a canvas at half alpha lets things show through, and is
  // no cover.
  return InEffect(image) && state.alpha * image->Alpha() >= 1 && image->IsOpaqueCard();
}

}  // namespace

List<Bounds> ListOpaqueCards() {
  List<Bounds> cards;
  WalkCanvases(WalkFor::Drawing, [&](SceneObject& object, const CanvasParts& parts, const CanvasState& state) {
    const Bounds bounds = object.Rect().WorldBounds().Intersection(state.clip);
    if (bounds.IsEmpty()) return;
    for (const Graphic* graphic : parts.graphics) {
      if (IsOpaqueCard(graphic, state)) cards.push_back(bounds);
    }
  });
  return cards;
}

List<ShownWidget> ListShownWidgets() {
  List<ShownWidget> widgets;
  List<Cover> covers;
  WalkCanvases(WalkFor::Drawing, [&](SceneObject& object, const CanvasParts& parts, const CanvasState& state) {
    const Bounds bounds = object.Rect().WorldBounds().Intersection(state.clip);
    if (bounds.IsEmpty()) return;
    if (parts.control && parts.control->TakesHits()) widgets.push_back({&object, nullptr, parts.control, bounds});
    for (Graphic* graphic : parts.graphics) {
      auto* text = dynamic_cast<Text*>(graphic);
      if (InEffect(text) && text->Alpha() > 0 && !text->GetText().empty()) {
        const float scale = std::max(Length(state.toScreen.xAxis), Length(state.toScreen.yAxis));
        widgets.push_back({&object, text, nullptr, bounds, text->Layout().FittedSize() * scale});
      }
      // Noted after this graphic's own text check, so the count includes the texts of earlier
      // graphics on the same object.
      if (IsOpaqueCard(graphic, state)) covers.push_back({&object, bounds, widgets.size()});
    }
  });
  // Only what a player can see: a text wholly under a card is not.
  for (size_t i = widgets.size(); i-- > 0;) {
    if (widgets[i].text && IsHidden(widgets[i], i, covers)) widgets.erase(widgets.begin() + static_cast<ptrdiff_t>(i));
  }
  return widgets;
}
