/*
 * Moves a content rectangle within its parent, the viewport, along one axis. All movement goes
 * through `Measure`, which gives the current offset and its two ends, and `MoveTo`, which shifts
 * the content to a new offset. Drags and the wheel move it at once; `LateUpdate` then either
 * tracks the finger's speed or lets the content coast, and finally reports the position. As the
 * offset is read from the content each time, moves made by other code are picked up as well.
 */
#include "engine/ui/scroll_view.h"

#include "engine/app/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/clip_rect.h"
#include "engine/ui/layout.h"
#include "engine/ui/scrollbar.h"

namespace {

constexpr int kVertical = static_cast<int>(Orientation::Vertical);
constexpr float kWheelStep = 120;
// In viewport units per second. Below this speed, and within half a unit of an end when stretched,
// the content comes to rest.
constexpr float kRestingSpeed = 10;
// Keeps the handle large enough to see and grab, however long the content is.
constexpr float kShortestHandle = 0.1F;
// Rates per second.
constexpr float kFriction = 2.5F;
constexpr float kSpringRate = 14;
constexpr float kVelocityTracking = 25;

/// How far the content gives when pulled past an end: half the way at first, and never more than `limit`.
float Stretch(float pull, float limit) { return limit * pull / (std::abs(pull) + 2 * limit); }
// The inverse of `Stretch`. With a limit of 100, a pull of 200 shows as a stretch of 50, and 50
// gives 200 again. The lower bound of 1 avoids a division by zero when the stretch reaches the
// limit.
float PullFor(float stretch, float limit) { return 2 * limit * stretch / std::max(limit - std::abs(stretch), 1.F); }

}  // namespace

ScrollView::ScrollView(Orientation orientation) : Control(kDrag | kWheel), m_axis(static_cast<int>(orientation)) {
  RunWhileSuspended();
}

void ScrollView::SetContent(SceneObject& content) {
  m_content = content;
  // The content needs its parent by now, since that parent is the viewport.
  Viewport().FindOrAdd<ClipRect>();
}

void ScrollView::SetScrollbar(Scrollbar& scrollbar) {
  m_scrollbar = scrollbar;
  // `Report` answers through `SetValueWithoutNotify`, so the two do not call each other in a loop.
  scrollbar.onValueChanged.Add(this, &ScrollView::SetNormalizedPosition);
}

SceneObject& ScrollView::Viewport() const { return *m_content->Parent(); }

ScrollView::Extent ScrollView::Measure() const {
  const Bounds view = Viewport().Rect().LocalBounds();
  const Bounds content = m_content->LocalToParent().Enclose(m_content->Rect().LocalBounds());
  Extent extent{view.Size()[m_axis], content.Size()[m_axis], view.min[m_axis] - content.min[m_axis]};
  const float excess = extent.content - extent.view;
  // A vertical content of 1000 in a view of 400 runs from 0 at the bottom to 600 at the top. If it
  // is only 300 long, both ends are -100, which puts the top edges together. A horizontal one that
  // fits has both ends at 0, with the left edges together.
  extent.min = m_axis == kVertical ? std::min(excess, 0.F) : 0;
  extent.max = std::max(excess, extent.min);
  return extent;
}

void ScrollView::MoveTo(float offset) {
  Vec2 position = m_content->LocalPosition();
  // The offset grows as the content moves towards the lower or left side, hence the reversed
  // difference.
  position[m_axis] += Measure().offset - offset;
  m_content->SetLocalPosition(position);
}

float ScrollView::NormalizedPosition() const {
  const Extent extent = Measure();
  // With no room to scroll, the division would be by almost nothing, so the resting end is given
  // instead.
  if (extent.max - extent.min < 0.01F) return m_axis == kVertical ? 1 : 0;
  return (extent.offset - extent.min) / (extent.max - extent.min);
}

void ScrollView::SetNormalizedPosition(float position) {
  RebuildLayout(*m_content);
  const Extent extent = Measure();
  MoveTo(Lerp(extent.min, extent.max, position));
  StopMovement();
}

void ScrollView::CenterOn(SceneObject& item) {
  RebuildLayout(*m_content);
  // By way of the parents, since the view itself may be at scale 0 while its dialog pops in.
  Vec2 center = item.Rect().LocalBounds().Center();
  // The loop stops short of the viewport, which leaves the point in the viewport's space.
  for (SceneObject* object = &item; object && object != &Viewport(); object = object->Parent()) {
    center = object->LocalToParent().Point(center);
  }
  const Extent extent = Measure();
  MoveTo(extent.Clamp(extent.offset + (center - Viewport().Rect().LocalBounds().Center())[m_axis]));
  StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  // The first finger to drag owns the view until it lifts; the others are ignored.
  if (!m_content || !Responds() || m_finger.value_or(event.finger) != event.finger) return;
  m_finger = event.finger;

  const Extent extent = Measure();
  const float limit = std::max(extent.view / 2, 1.F);
  const float within = extent.Clamp(extent.offset);
  const float way = Viewport().LocalToWorld().Inverse().Vector(event.delta)[m_axis];
  // The visible stretch is turned back into the full pull before the movement is added, or each
  // event would damp it again. With a view of 200 and a stretch of 50, the pull is 200; another
  // 100 outwards makes it 300, which shows as 60.
  const float pulled = within + PullFor(extent.offset - within, limit) - way;
  const float offset = extent.Clamp(pulled) + Stretch(pulled - extent.Clamp(pulled), limit);
  // Summed, since several drag events may come before `LateUpdate` takes the total.
  m_draggedThisFrame += offset - extent.offset;
  MoveTo(offset);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (m_finger != event.finger) return;
  m_finger.reset();
  if (!m_inertia) StopMovement();
}

void ScrollView::OnWheel(const PointerEvent& event) {
  if (!m_content || !Responds()) return;
  // Most mice have one wheel, so it moves a horizontal view too.
  const float notches = m_axis == kVertical ? event.wheel.y : event.wheel.x - event.wheel.y;
  const Extent extent = Measure();
  // Clamped, so the wheel never stretches the content.
  MoveTo(extent.Clamp(extent.offset + notches * kWheelStep));
  StopMovement();
}

void ScrollView::OnDisable() {
  Control::OnDisable();
  StopMovement();
}

void ScrollView::LateUpdate() {
  const float seconds = Time::RealDeltaTime();
  // Emptied before the early return, so that a frame without length does not pass its movement on
  // to the next.
  const float dragged = std::exchange(m_draggedThisFrame, 0);
  if (!m_content || seconds <= 0) return;
  if (IsDragging()) {
    // A blend smooths uneven events: at 0.02 s half of the new speed counts, from 0.04 s all of
    // it. A finger that rests before it lifts brings the speed down, so nothing is flung.
    m_velocity = Lerp(m_velocity, dragged / seconds, Clamp01(kVelocityTracking * seconds));
  } else {
    Coast(Measure(), seconds);
  }
  Report();
}

void ScrollView::Coast(const Extent& extent, float seconds) {
  const float end = extent.Clamp(extent.offset);
  const float stretch = extent.offset - end;
  const bool slow = std::abs(m_velocity) < kRestingSpeed;

  if (slow && std::abs(stretch) < 0.5F) {
    StopMovement();
    if (stretch != 0) MoveTo(end);
  } else if (stretch == 0) {
    m_velocity *= std::exp(-kFriction * seconds);
    // This may carry the content past an end; the spring takes over in the next frame.
    MoveTo(extent.offset + m_velocity * seconds);
  } else {
    // A critically damped spring, solved exactly so that a long frame cannot upset it.
    const float push = (m_velocity + kSpringRate * stretch) * seconds;
    const float decay = std::exp(-kSpringRate * seconds);
    m_velocity = (m_velocity - kSpringRate * push) * decay;
    MoveTo(end + (stretch + push) * decay);
  }
}

void ScrollView::Report() {
  const float position = NormalizedPosition();
  if (m_scrollbar) {
    const Extent extent = Measure();
    m_scrollbar->SetSize(std::max(extent.view / std::max(extent.content, 1.F), kShortestHandle));
    m_scrollbar->SetValueWithoutNotify(position);
  }
  // The first value of -1 lies outside the resting range, so the first report at rest is emitted.
  if (std::exchange(m_reportedPosition, position) != position) onValueChanged.Emit(position);
}

ScrollView& AddScrollView(SceneObject& parent, std::string name, const Place& place, Orientation orientation) {
  // Hung from the top edge, so content that gets longer grows downwards.
  constexpr Place kAlongTop{Anchor::kTopLeft, Anchor::kTopRight, Anchor::kTop, Vec2(0), Vec2(0)};
  constexpr Place kAlongLeft{Anchor::kBottomLeft, Anchor::kTopLeft, Anchor::kLeft, Vec2(0), Vec2(0)};

  SceneObject& object = AddRect(parent, std::move(name), place);
  auto& view = object.Add<ScrollView>(orientation);
  view.SetContent(AddRect(object, "Content", orientation == Orientation::Vertical ? kAlongTop : kAlongLeft));
  return view;
}
