/*
 * Draws the virtual stick that InputTouch computes: Register passes it the radius and type and
 * subscribes to its three signals, whose handlers then place the background and the handle.
 */
#include "framework/input/joy_stick.h"

#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "framework/input/input_touch.h"

void JoyStick::Register() {
  if (std::exchange(m_initialized, true)) return;
  m_rootRect = Handle(Object().FindInParents<Canvas>())->Object();
  // The resting place must be read before any handler moves the handle.
  m_defalutPoint = handle->Rect().AnchoredPosition();
  m_input = InputTouch::Instance();
  m_input->radius = radius;
  m_input->isFixed = type == JoyType::Fixed;
  m_input->OnDown.Add(this, &JoyStick::SetCoordinate);
  m_input->OnUp.Add(this, &JoyStick::ResetCoordinate);
  m_input->OnClicking.Add(this, &JoyStick::UpdateCoordinate);
  ResetCoordinate();
}

void JoyStick::Cancel() {
  // Without an earlier Register there is no input to unsubscribe from.
  if (!m_input) return;
  for (Signal<>* signal : {&m_input->OnDown, &m_input->OnUp, &m_input->OnClicking}) signal->Remove(this);
}

// Without spring the stick is hidden between presses, and SetCoordinate shows it again.
void JoyStick::ResetCoordinate() {
  if (!spring) Object().SetActive(false);
  background->Rect().SetAnchoredPosition(m_defalutPoint);
  handle->Rect().SetAnchoredPosition(m_defalutPoint);
}

void JoyStick::SetCoordinate() {
  if (!spring) Object().SetActive(true);
  FollowFinger();
}

void JoyStick::UpdateCoordinate() {
  // In Follow mode the background tracks the moving centre and the handle sits under the finger,
  // even beyond the radius. Otherwise only the handle moves, at most radius away from the centre.
  if (type == JoyType::Follow) return FollowFinger();
  const Vec2 direction = m_input->Direction;
  MoveTo(*handle, m_input->Center + (Length(direction) > radius ? Normalized(direction) * radius : direction));
}

void JoyStick::FollowFinger() {
  MoveTo(*background, m_input->Center);
  MoveTo(*handle, m_input->TouchPoint);
}

void JoyStick::MoveTo(SceneObject& part, Vec2 screenPoint) const {
  // Subtracting the bounds' centre measures the position from the middle of the root: with a
  // centre of (400, 300), the local point (500, 300) becomes (100, 0).
  part.Rect().SetAnchoredPosition(m_rootRect->ToLocal(screenPoint) - m_rootRect->Rect().LocalBounds().Center());
}
