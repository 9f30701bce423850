#include "engine/ui/shown_ui.h"

#include <algorithm>

#include "engine/ui/canvas_walk.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"

List<ShownWidget> ListShownWidgets() {
  List<ShownWidget> widgets;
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
    }
  });
  return widgets;
}
