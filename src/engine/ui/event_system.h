#pragma once

#include <span>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/list.h"
#include "engine/ui/pointer_handler.h"

class Component;
class Control;

/// Turns fingers into the events of `PointerHandler`, and passes the keyboard to the control that has the focus.
class EventSystem {
 public:
  /// A finger that moves this far from its press is dragging.
  static constexpr float kDragThreshold = 20;

  /// Every object that stops pointers at that screen point, topmost first.
  static List<SceneObject*> RaycastAll(Vec2 point);
  /// The first of those, or null.
  static SceneObject* Raycast(Vec2 point);
  /// Unreached: the game never runs this.
  static bool IsOverUi(Vec2 point) { return Raycast(point) != nullptr; }
  /// Unreached: the game never runs this.
  static bool IsPointerOverUi() { return IsOverUi(Input::PointerPosition()); }
  /// The control that a tap there would reach, whether or not it responds; or null.
  static Control* ControlAt(Vec2 point);

  /// Hands a click to the handlers on `target` itself; false when it has none.
  static bool SendClick(SceneObject& target, const PointerEvent& event);

  /// Null takes the keyboard away. So does a press outside the control.
  static void SetFocus(Control* control);
  static Control* Focused();

  // For the engine

  void Dispatch(std::span<const InputEvent> events);
  /// Ends every press and drag, without a click.
  void CancelAll();
  /// Ends the presses and drags that `handler` is part of, for it alone.
  static void Release(Component& handler);

 private:
  using Handlers = std::vector<Handle<Component>>;

  struct Touch {
    PointerEvent event;
    Handle<SceneObject> clickTarget;
    Handle<SceneObject> dragTarget;
    /// Those that are owed an `OnPointerUp` and an `OnEndDrag`.
    Handlers pressed;
    Handlers dragged;
    bool dragging = false;
  };

  static EventSystem& Get();

  Touch* FindTouch(FingerId finger);
  void Dispatch(const InputEvent& event);
  void Press(FingerId finger, Vec2 position);
  void Move(FingerId finger, Vec2 position);
  void BeginDrag(Touch& touch, const PointerEvent& event);
  void Lift(FingerId finger, bool mayClick);
  void Enlist(const PointerEvent& event, const Handlers& handlers, Handlers Touch::*list,
              void (PointerHandler::*notice)(const PointerEvent&));
  void ReleaseWhere(const auto& leaves);

  std::vector<Touch> m_touches;
  /// Steering is one long drag, which should not allocate in every frame.
  Handlers m_spareHandlers;
  Handle<Control> m_focused;
};
