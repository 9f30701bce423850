#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "engine/ui/control.h"

class Scrollbar;
struct Place;

/// A window on a larger rectangle, moved by dragging, flinging and the wheel. It stretches at the ends and springs
/// back. Content that fits rests at the top, or at the left.
class ScrollView final : public Control {
 public:
  explicit ScrollView(Orientation orientation = Orientation::Vertical);

  /// The new normalised position, at most once a frame.
  Signal<float> onValueChanged;

  /// The content's parent, this object or one below it, is the viewport, and gets a `ClipRect`.
  void SetContent(SceneObject& content);
  SceneObject& Content() const { return *m_content; }
  /// The two then follow each other.
  /// Unreached: the game never runs this.
  void SetScrollbar(Scrollbar& scrollbar);
  /// When off, it stops as soon as the finger lifts.
  /// Unreached: the game never runs this.
  void SetInertia(bool inertia) { m_inertia = inertia; }

  /// 0 shows the left or the bottom end, 1 the right or the top; beyond those while it is stretched.
  float NormalizedPosition() const;
  /// Lays the content out first, and stops a fling.
  void SetNormalizedPosition(float position);
  /// Brings an object of the content as near to the middle as the ends allow.
  void CenterOn(SceneObject& item);
  void StopMovement() { m_velocity = 0; }
  bool IsDragging() const { return m_finger.has_value(); }

  void LateUpdate() override;
  void OnDisable() override;
  void OnGrab(const PointerEvent& /*event*/) override { StopMovement(); }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

 private:
  /// Along the axis, in the viewport's units.
  struct Extent {
    float view = 0;
    float content = 0;
    /// From the content's lower or left edge to the viewport's.
    float offset = 0;
    /// The offsets of the two ends.
    float min = 0;
    float max = 0;

    float Clamp(float value) const { return std::clamp(value, min, max); }
  };

  SceneObject& Viewport() const;
  Extent Measure() const;
  void MoveTo(float offset);
  void Coast(const Extent& extent, float seconds);
  void Report();

  Handle<SceneObject> m_content;
  Handle<Scrollbar> m_scrollbar;
  int m_axis;
  bool m_inertia = true;
  std::optional<FingerId> m_finger;
  float m_draggedThisFrame = 0;
  float m_velocity = 0;
  float m_reportedPosition = -1;
};

/// A new child with a scroll view and its empty "Content", which spans the view across the axis. Give the content a
/// layout that fits it, or a size.
ScrollView& AddScrollView(SceneObject& parent, std::string name, const Place& place,
                          Orientation orientation = Orientation::Vertical);
