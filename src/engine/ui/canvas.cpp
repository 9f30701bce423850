/*
 * Keeps the list of running canvases that the walks start from, and makes each root canvas cover
 * the screen.
 */
#include "engine/ui/canvas.h"

#include "engine/app/screen.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas_walk.h"

bool Canvas::IsRoot() const {
  for (SceneObject* above = Object().Parent(); above; above = above->Parent()) {
    // Only the presence of a canvas counts, so one that is disabled still keeps those below it
    // from being roots.
    if (CanvasParts::Of(*above).canvas) return false;
  }
  return true;
}

void Canvas::FitToScreen() {
  RectTransform& rect = Object().Rect();
  rect.SetSize(Screen::Size());
  // The position is that of the pivot, so this puts the lower left corner at the origin: a pivot
  // of (0.5, 0.5) on a screen of 1000 by 600 goes to (500, 300).
  Object().SetPosition(Screen::Size() * rect.Pivot());
}

void Canvas::OnEnable() {
  App::Get<RunningCanvases>().all.push_back(this);
  if (IsRoot()) FitToScreen();
}

void Canvas::OnDisable() { App::Get<RunningCanvases>().all.Remove(this); }

Canvas& AddCanvas(SceneObject& parent, std::string name, int sortingOrder) {
  auto& canvas = AddRect(parent, std::move(name)).Add<Canvas>(sortingOrder);
  canvas.SetOverrideSorting(true);
  if (canvas.IsRoot()) canvas.FitToScreen();
  return canvas;
}

void FitCanvasesToScreen() {
  for (Canvas* canvas : App::Get<RunningCanvases>().all) {
    if (canvas->IsRoot()) canvas->FitToScreen();
  }
}
