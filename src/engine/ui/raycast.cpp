/*
 * Finds which objects stop a pointer at a screen point. One walk over the canvases collects both
 * direct hits and near misses on small controls, and the list is turned round so that the last one
 * walked comes first. The choice is then made on that list: direct hits all stay, while a near
 * miss has to lie above the topmost direct hit, not be beaten by it, and be the closest of those
 * left.
 */
#include "engine/ui/raycast.h"

#include "engine/app/app.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"

namespace {

struct Hit {
  SceneObject* object;
  Bounds bounds;
  /// False when the point only lies near a small control.
  bool direct;
};

bool HitsDirectly(const CanvasParts& parts, const Bounds& box, Vec2 localPoint) {
  if (parts.control && parts.control->TakesHits() && box.Contains(localPoint)) return true;
  return std::ranges::any_of(parts.graphics, [&](const Graphic* graphic) {
    return graphic->IsEnabled() && graphic->IsRaycastTarget() &&
           Bounds::Around(box.Center(), box.Size() * 0.5F + graphic->HitPadding()).Contains(localPoint);
  });
}

Bounds TouchArea(const Bounds& bounds) {
  // Each axis grows on its own about the centre, so a wide but flat control gains height only.
  return Bounds::Around(bounds.Center(), glm::max(bounds.Size(), Control::kMinTouchSize) * 0.5F);
}

/// Topmost first.
std::vector<Hit> CollectHits(Vec2 point) {
  std::vector<Hit> hits;
  WalkCanvases(WalkFor::Hits, [&](SceneObject& object, const CanvasParts& parts, const CanvasState& state) {
    // While the app is suspended, only modal canvases can be hit.
    if (!state.clip.Contains(point) || (App::IsSuspended() && !state.modal)) return;
    const Bounds box = object.Rect().LocalBounds();
    const Bounds bounds = state.toScreen.Enclose(box);
    if (bounds.IsEmpty()) return;
    // The point goes back into the object's own space, so a rotated object is tested against its
    // true shape and not its enclosing screen box.
    if (HitsDirectly(parts, box, state.toScreen.Inverse().Point(point))) {
      hits.push_back({&object, bounds, true});
    } else if (parts.control && parts.control->TakesHits() && TouchArea(bounds).Contains(point)) {
      hits.push_back({&object, bounds, false});
    }
  });
  std::ranges::reverse(hits);
  return hits;
}

/// A direct hit on a control beats a near miss, unless that control is the ground on which the missed one stands: a
/// list, a card, the joystick's area.
bool Beats(const Hit& direct, const Hit& nearMiss) {
  const Control* rival = ControlAround(direct.object);
  // A direct hit with no control around it beats no near miss, so plain graphics do not take a
  // touch from a small button above them.
  return rival && !rival->Object().Rect().WorldBounds().Contains(nearMiss.bounds.Center());
}

float DistanceTo(const Bounds& bounds, Vec2 point) {
  return Distance(point, glm::clamp(point, bounds.min, bounds.max));
}

}  // namespace

Control* ControlAround(SceneObject* object) {
  for (; object; object = object->Parent()) {
    Control* control = CanvasParts::Of(*object).control;
    if (control && control->TakesHits()) return control;
  }
  return nullptr;
}

List<SceneObject*> RaycastCanvases(Vec2 point) {
  const std::vector<Hit> hits = CollectHits(point);
  const auto topDirect = std::ranges::find_if(hits, &Hit::direct);

  const Hit* nearest = nullptr;
  // Without a direct hit `topDirect` is the end, and every near miss competes.
  for (const Hit& miss : std::span(hits.begin(), topDirect)) {
    if (topDirect != hits.end() && Beats(*topDirect, miss)) continue;
    // At equal distances the upper one stays, since only a smaller distance replaces it.
    if (!nearest || DistanceTo(miss.bounds, point) < DistanceTo(nearest->bounds, point)) nearest = &miss;
  }

  List<SceneObject*> objects;
  for (const Hit& hit : hits) {
    if (hit.direct || &hit == nearest) objects.push_back(hit.object);
  }
  return objects;
}
