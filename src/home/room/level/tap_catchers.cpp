/*
 * Turns presses and clicks into events, or passes a click on to what lies beneath.
 */
#include "home/room/level/tap_catchers.h"

#include "engine/ui/event_system.h"
#include "framework/events/events.h"

void UIEmptyMaskEvent::OnPointerDown(const PointerEvent& /*event*/) { Raise(EEventType::Logic_Hide_BoosterUI); }
void UIEmptyMaskEvent::OnPointerClick(const PointerEvent& /*event*/) { Raise(EEventType::Logic_Hide_EmptyMask); }

void UIRayCastPass::OnPointerClick(const PointerEvent& event) {
  // A click sent on may lead back here, and the flag keeps that from recursing.
  if (m_hasPassedEvent) return;
  m_hasPassedEvent = true;
  for (SceneObject* object : EventSystem::RaycastAll(event.position)) {
    if (object != event.hit && EventSystem::SendClick(*object, event)) break;
  }
  m_hasPassedEvent = false;
}
