/*
 * Fills the cache that holds an object's UI components by kind, and extends it when components
 * have been added since.
 */
#include "engine/ui/canvas_parts.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip_rect.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

// Out of line, because deleting needs the complete type, while canvas_parts.h itself includes the
// scene object's header.
void CanvasPartsDeleter::operator()(CanvasParts* parts) const { delete parts; }

const CanvasParts& CanvasParts::Gather(SceneObject& object) {
  auto& slot = object.CanvasPartsSlot();
  // Made once and then updated in place, so a reference from an earlier call sees the later
  // components too.
  if (!slot) slot.reset(new CanvasParts());
  CanvasParts& parts = *slot;

  parts.canvas = object.Find<Canvas>();
  parts.group = object.Find<CanvasGroup>();
  parts.clip = object.Find<ClipRect>();
  parts.control = object.Find<Control>();
  parts.ignoreLayout = object.Find<IgnoreLayout>();
  // The count carries over from the last call: if it stopped at 3 and there are 5 now, only the
  // last two are looked at. Starting again from 0 would list the earlier graphics and layouts
  // twice.
  for (; parts.componentCount < object.Components().size(); ++parts.componentCount) {
    Component* component = object.Components()[parts.componentCount].get();
    if (auto* graphic = dynamic_cast<Graphic*>(component)) parts.graphics.push_back(graphic);
    if (auto* layout = dynamic_cast<LayoutController*>(component)) parts.layouts.push_back(layout);
  }
  // Not the ranges form, which the analyser's compiler cannot read in this standard library.
  std::stable_partition(parts.layouts.begin(), parts.layouts.end(),
                        [](LayoutController* layout) { return !dynamic_cast<LayoutGroup*>(layout); });
  return parts;
}
