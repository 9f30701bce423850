/*
 * Turns input events into calls on pointer handlers and on the control that has the keyboard. A
 * press records a touch with its click and drag targets, moves may turn it into a drag, and a lift
 * ends what was begun and may click. Each touch lists the handlers told of a press or a drag, so
 * that they can be told of its end, also when they stop running or are released in between. State
 * is changed before callbacks run, as these may come back into this class.
 */
#include "engine/ui/event_system.h"

#include "engine/app/app.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/control.h"
#include "engine/ui/raycast.h"

namespace {

using Handlers = std::vector<Handle<Component>>;
using Notice = void (PointerHandler::*)(const PointerEvent&);

/// `handlers` is only for its memory.
Handlers HandlersOn(const SceneObject* object, PointerHandler::Kind kind, Handlers handlers = {}) {
  handlers.clear();
  if (!object) return handlers;
  for (const auto& component : object->Components()) {
    const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
    if (handler && component->IsRunning() && handler->Handles(kind)) handlers.emplace_back(*component);
  }
  return handlers;
}

/// The object that an event on `hit` bubbles up to, or null.
SceneObject* TargetFor(SceneObject* hit, PointerHandler::Kind kind) {
  while (hit && HandlersOn(hit, kind).empty()) hit = hit->Parent();
  return hit;
}

bool IsRunning(const Handle<Component>& handler) { return handler && handler->IsRunning(); }

void Tell(const Handle<Component>& handler, Notice notice, const PointerEvent& event) {
  // An earlier callback may have destroyed this one. Whether it still runs is not asked, since a
  // handler that was just switched off has yet to hear of its release.
  if (!handler) return;
  RunContained("a pointer event", [&] { (dynamic_cast<PointerHandler&>(*handler).*notice)(event); });
}

/// Tells those that were running when the event happened, though the first of them may close the panel they are on.
void TellAll(const Handlers& handlers, Notice notice, const PointerEvent& event) {
  for (const Handle<Component>& handler : handlers) Tell(handler, notice, event);
}

/// Moves the handlers that `leaves` picks out of `handlers`.
Handlers Extract(Handlers& handlers, const auto& leaves) {
  // `leaves` is asked twice about each handler and must give the same answer both times.
  Handlers extracted;
  std::ranges::copy_if(handlers, std::back_inserter(extracted), leaves);
  std::erase_if(handlers, leaves);
  return extracted;
}

}  // namespace

EventSystem& EventSystem::Get() { return App::Get<EventSystem>(); }

List<SceneObject*> EventSystem::RaycastAll(Vec2 point) { return RaycastCanvases(point); }

SceneObject* EventSystem::Raycast(Vec2 point) {
  const List<SceneObject*> hits = RaycastAll(point);
  return hits.empty() ? nullptr : hits.front();
}

Control* EventSystem::ControlAt(Vec2 point) { return ControlAround(Raycast(point)); }

bool EventSystem::SendClick(SceneObject& target, const PointerEvent& event) {
  const Handlers handlers = HandlersOn(&target, PointerHandler::kClick);
  TellAll(handlers, &PointerHandler::OnPointerClick, event);
  return !handlers.empty();
}

Control* EventSystem::Focused() { return Get().m_focused.Get(); }

void EventSystem::SetFocus(Control* control) {
  Control* previous = Focused();
  if (control == previous) return;
  // The new focus is in place before the old control hears of its loss, so its callback sees the
  // new state and may set the focus itself.
  Get().m_focused = control;
  App::Get<Input>().SetWantsText(control != nullptr);
  if (previous) previous->OnFocusLost();
}

void EventSystem::Dispatch(std::span<const InputEvent> events) {
  // Handlers that stopped since the last dispatch get their release before any new event, even
  // when there are no events.
  ReleaseWhere([](const Handle<Component>& handler) { return !IsRunning(handler); });
  for (const InputEvent& event : events) {
    RunContained("an input event", [&] { Dispatch(event); });
  }
}

void EventSystem::Dispatch(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::FingerDown:
      Lift(event.finger, false);  // In case its last release never arrived.
      Press(event.finger, event.position);
      break;
    case InputEvent::Kind::FingerMove: Move(event.finger, event.position); break;
    case InputEvent::Kind::FingerUp: Lift(event.finger, true); break;
    case InputEvent::Kind::Wheel: {
      const PointerEvent wheel{.position = event.position, .wheel = event.wheel, .hit = Raycast(event.position)};
      TellAll(HandlersOn(TargetFor(wheel.hit, PointerHandler::kWheel), PointerHandler::kWheel),
              &PointerHandler::OnWheel, wheel);
      break;
    }
    case InputEvent::Kind::KeyDown:
      if (m_focused) m_focused->OnKey(event.key);
      break;
    case InputEvent::Kind::Text:
      if (m_focused) m_focused->OnText(event.text);
      break;
    case InputEvent::Kind::KeyUp: break;
  }
}

// Any callback may cancel any touch, so none is held across one: it is looked up again.
EventSystem::Touch* EventSystem::FindTouch(FingerId finger) {
  const auto touch = std::ranges::find_if(m_touches, [finger](const Touch& t) { return t.event.finger == finger; });
  return touch == m_touches.end() ? nullptr : &*touch;
}

void EventSystem::Press(FingerId finger, Vec2 position) {
  // Comes before the raycast below, as losing the focus may change what lies under the finger.
  if (m_focused && ControlAt(position) != Focused()) SetFocus(nullptr);

  PointerEvent event{.finger = finger, .position = position, .pressPosition = position};
  SceneObject* hit = Raycast(position);
  SceneObject* dragTarget = TargetFor(hit, PointerHandler::kDrag);
  // The touch must be listed before any handler is told, because Enlist looks it up and a callback
  // may cancel it.
  m_touches.push_back({event, TargetFor(hit, PointerHandler::kClick), dragTarget});

  // Set after the copy went into the list, so the touch does not record the hit for later moves.
  event.hit = hit;
  TellAll(HandlersOn(dragTarget, PointerHandler::kDrag), &PointerHandler::OnGrab, event);
  Enlist(event, HandlersOn(TargetFor(hit, PointerHandler::kPress), PointerHandler::kPress), &Touch::pressed,
         &PointerHandler::OnPointerDown);
}

void EventSystem::Move(FingerId finger, Vec2 position) {
  Touch* touch = FindTouch(finger);
  if (!touch || position == touch->event.position) return;
  PointerEvent event = touch->event;
  event.position = position;
  // Until the drag begins, the way is measured from the press, so slow moves add up to the
  // threshold: from 100 to 106 and then 112 gives 6 and 12, not 6 twice. The first drag event thus
  // covers the whole way, and later ones only the last step.
  event.delta = position - (touch->dragging ? touch->event.position : event.pressPosition);
  touch->event.position = position;

  // Copied, since callbacks from BeginDrag on may remove the touch that holds it.
  const Handle<SceneObject> target = touch->dragTarget;
  if (!target) return;
  if (!touch->dragging) {
    // One handler without a threshold is enough to start the drag for all on the target.
    const bool atOnce = !HandlersOn(target.Get(), PointerHandler::kNoDragThreshold).empty();
    if (!atOnce && Length(event.delta) < kDragThreshold) return;
    BeginDrag(*touch, event);
  }

  // Each time, since a handler may be switched off and on again in the middle of a drag.
  Handlers handlers = HandlersOn(target.Get(), PointerHandler::kDrag, std::move(m_spareHandlers));
  // Handlers that are already dragging are passed over here; new ones get this notice and then
  // OnDrag for the same event.
  Enlist(event, handlers, &Touch::dragged, &PointerHandler::OnBeginDrag);
  for (const Handle<Component>& handler : handlers) {
    // Asked before each call, so once a handler cancels the touch the rest get no further drag.
    if (FindTouch(finger) && IsRunning(handler)) Tell(handler, &PointerHandler::OnDrag, event);
  }
  m_spareHandlers = std::move(handlers);
}

void EventSystem::BeginDrag(Touch& touch, const PointerEvent& event) {
  touch.dragging = true;
  // Once it has dragged, the touch can no longer click.
  touch.clickTarget = nullptr;
  // Handlers on the drag target keep their press. Those on other objects, such as a button in a
  // list that starts to scroll, are released now.
  const auto losesFinger = [target = touch.dragTarget.Get()](const Handle<Component>& handler) {
    return handler && &handler->Object() != target;
  };
  // Extract is done with `touch` before the first callback runs, after which the reference may no
  // longer hold.
  TellAll(Extract(touch.pressed, losesFinger), &PointerHandler::OnPointerUp, event);
}

void EventSystem::Lift(FingerId finger, bool mayClick) {
  Touch* found = FindTouch(finger);
  if (!found) return;
  // Taken off the list before anyone is told, so a callback that cancels touches does not find
  // this one and send its notices twice.
  Touch touch = std::move(*found);
  m_touches.erase(m_touches.begin() + (found - m_touches.data()));

  touch.event.hit = mayClick ? Raycast(touch.event.position) : nullptr;
  SceneObject* clicked = TargetFor(touch.event.hit, PointerHandler::kClick);
  TellAll(touch.pressed, &PointerHandler::OnPointerUp, touch.event);
  TellAll(touch.dragged, &PointerHandler::OnEndDrag, touch.event);
  // A click needs the same target at press and lift. Without the null check, a lift over nothing
  // after a drag would match the cleared target.
  if (clicked && clicked == touch.clickTarget.Get()) SendClick(*clicked, touch.event);
}

/// Adds the handlers that are new to one of the touch's lists, and gives each of them the notice.
void EventSystem::Enlist(const PointerEvent& event, const Handlers& handlers, Handlers Touch::*list, Notice notice) {
  for (const Handle<Component>& handler : handlers) {
    Touch* touch = FindTouch(event.finger);
    // The touch is looked up for each handler, since the previous notice may have removed it or
    // moved the list. A handler that is listed already is not told again.
    if (!touch || !IsRunning(handler) || std::ranges::count(touch->*list, handler) > 0) continue;
    (touch->*list).push_back(handler);
    // Told only once it is listed, so a handler that releases itself in this callback still gets
    // the matching end.
    Tell(handler, notice, event);
  }
}

void EventSystem::ReleaseWhere(const auto& leaves) {
  // Callbacks may shorten the list, so it goes by index and checks the size each time.
  for (size_t i = 0; i < m_touches.size(); ++i) {
    const PointerEvent event = m_touches[i].event;
    // Both lists are emptied of these handlers before any is told, so a nested release cannot
    // notify them again.
    const Handlers pressed = Extract(m_touches[i].pressed, leaves);
    const Handlers dragged = Extract(m_touches[i].dragged, leaves);
    TellAll(pressed, &PointerHandler::OnPointerUp, event);
    TellAll(dragged, &PointerHandler::OnEndDrag, event);
  }
}

// Takes one handler off the touches that hold it; the touches and their other handlers carry on.
void EventSystem::Release(Component& handler) {
  Get().ReleaseWhere([&](const Handle<Component>& held) { return held.Get() == &handler; });
}

// Lift removes a touch before it tells anyone, so each turn makes progress. Handlers get their
// releases, but nothing is clicked.
void EventSystem::CancelAll() {
  while (!m_touches.empty()) Lift(m_touches.front().event.finger, false);
}
