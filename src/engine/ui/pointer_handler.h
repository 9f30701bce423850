#pragma once

#include "engine/core/geometry.h"
#include "engine/input/input.h"

class SceneObject;

/// Positions are `Screen` points.
struct PointerEvent {
  FingerId finger = 0;
  Vec2 position{0};
  /// The way since the last drag event; for the first, since the press.
  Vec2 delta{0};
  Vec2 pressPosition{0};
  /// Wheel notches: positive y scrolls up, positive x to the right.
  Vec2 wheel{0};
  /// The topmost object under the pointer, or null. Drags do not look for it.
  SceneObject* hit = nullptr;
};

/// A second base for components that hear pointers. An event goes to the object that was hit or else to its nearest
/// parent with a running handler of that kind, and there to all such handlers. To be hit, an object needs a `Control`
/// or a `Graphic` that is a raycast target.
///
///   class Catcher : public Component, public PointerHandler {
///     Catcher() : PointerHandler(kPress | kClick) {}
class PointerHandler {
 public:
  enum Kind : unsigned {
    /// `OnPointerDown` and `OnPointerUp`.
    kPress = 1,
    kClick = 2,
    /// `OnGrab`, `OnBeginDrag`, `OnDrag` and `OnEndDrag`.
    kDrag = 4,
    kWheel = 8,
    /// With `kDrag`: the drag begins with the first move, however short.
    kNoDragThreshold = 16,
  };

  bool Handles(Kind kind) const { return (m_kinds & kind) != 0; }

  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  /// Follows every `OnPointerDown` while the component lives: when the finger lifts or is cancelled, when a parent
  /// takes it over as a drag, or when the object is deactivated.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  /// The finger lifted on the object that it pressed, and did not drag.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}

  /// A finger touched down that may come to drag this object.
  virtual void OnGrab(const PointerEvent& /*event*/) {}
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  /// Follows every `OnBeginDrag` while the component lives.
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}

  virtual void OnWheel(const PointerEvent& /*event*/) {}

 protected:
  explicit PointerHandler(unsigned kinds) : m_kinds(kinds) {}
  ~PointerHandler() = default;

  void SetHandledKinds(unsigned kinds) { m_kinds = kinds; }

 private:
  unsigned m_kinds;
};
