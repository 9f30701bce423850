/*
 * Decides whether a control may react, frees its fingers and the keyboard when it is disabled, and
 * converts screen points to fractions of a rectangle.
 */
#include "engine/ui/control.h"

#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_parts.h"
#include "engine/ui/event_system.h"

bool Control::Responds() const {
  for (SceneObject* object = &Object(); object; object = object->Parent()) {
    const CanvasParts& parts = CanvasParts::Of(*object);
    if (parts.control && !parts.control->IsInteractable()) return false;
    if (InEffect(parts.group) && !parts.group->IsInteractable()) return false;
  }
  return IsRunning();
}

void Control::OnDisable() {
  EventSystem::Release(*this);
  if (EventSystem::Focused() == this) EventSystem::SetFocus(nullptr);
}

Vec2 Control::FractionOf(SceneObject& object, Vec2 point) {
  const Bounds box = object.Rect().LocalBounds();
  // Sides count as at least 1, so an empty rectangle does not divide by zero. The result is not
  // clamped: a point left of the box gives a negative x.
  return (object.ToLocal(point) - box.min) / glm::max(box.Size(), 1.F);
}
