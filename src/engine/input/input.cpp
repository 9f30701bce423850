/*
 * Collects input as it arrives and turns it into state that holds for a frame. `Feed` queues
 * events unless the app is paused; `BeginFrame` takes the queue, clears the marks of the last
 * frame and applies the events in order. It also returns them, in a span that lasts until the next
 * `BeginFrame`. Queries for keys and the pointer's button pass through `Seen`, which answers false
 * while the app is suspended.
 */
#include "engine/input/input.h"

#include <utility>

#include "engine/app/app.h"

using Kind = InputEvent::Kind;

Input& Input::Get() { return App::Get<Input>(); }
bool Input::Seen(bool state) { return state && !App::IsSuspended(); }

void Input::Feed(InputEvent event) {
  if (!App::IsPaused()) Get().m_queued.push_back(std::move(event));
}

void Input::FeedFingerDown(FingerId finger, Vec2 position) { Feed({Kind::FingerDown, finger, position}); }
void Input::FeedFingerMove(FingerId finger, Vec2 position) { Feed({Kind::FingerMove, finger, position}); }
void Input::FeedFingerUp(FingerId finger) { Feed({Kind::FingerUp, finger}); }
void Input::FeedWheel(Vec2 position, Vec2 notches) {
  Feed({.kind = Kind::Wheel, .position = position, .wheel = notches});
}
void Input::FeedText(std::string text) { Feed({.kind = Kind::Text, .text = std::move(text)}); }

bool Input::FeedKey(std::string_view name, bool down) {
  const std::optional<Key> key = KeyNamed(name);
  if (key) Feed({.kind = down ? Kind::KeyDown : Kind::KeyUp, .key = *key});
  return key.has_value();
}

std::span<const InputEvent> Input::BeginFrame() {
  m_frameEvents.clear();
  std::swap(m_frameEvents, m_queued);
  // The events are still returned but change no state. `wentUp` and `owesRelease` are left alone,
  // so an owed release waits for the first frame that is not suspended.
  if (App::IsSuspended()) {
    // The game may resume in the middle of this frame, and must not see the press that suspended it once more.
    for (Switch& key : m_keys) key.wentDown = false;
    m_pointer.wentDown = false;
  } else {
    for (Switch& key : m_keys) key.BeginFrame();
    m_pointer.BeginFrame();
    for (Finger& finger : m_fingers) finger.wentDown = false;
    for (const InputEvent& event : m_frameEvents) Apply(event);
  }
  return m_frameEvents;
}

void Input::ReleaseAll() {
  m_queued.clear();
  m_fingers.clear();
  m_pointer.ForceUp();
  for (Switch& key : m_keys) key.ForceUp();
}

void Input::Apply(const InputEvent& event) {
  switch (event.kind) {
    case Kind::FingerDown:
    case Kind::FingerMove:
    case Kind::FingerUp: ApplyToFingers(event); break;
    case Kind::KeyDown:
    // While text is wanted, even a key press counts as a release, so a key held since before the
    // editing lets go at its next repeat.
    case Kind::KeyUp: StateOf(event.key).Set(event.kind == Kind::KeyDown && !m_wantsText); break;
    case Kind::Wheel:
    case Kind::Text: break;
  }
}

void Input::ApplyToFingers(const InputEvent& event) {
  const auto finger = std::ranges::find(m_fingers, event.finger, &Finger::id);
  const bool known = finger != m_fingers.end();

  if (event.kind == Kind::FingerUp) {
    if (known) m_fingers.erase(finger);
    if (event.finger == m_pointerFinger) m_pointer.Set(false);
    return;
  }
  // With nothing touching, a moving mouse takes over the pointer, so its position follows without
  // a press.
  if (!m_pointer.held && m_fingers.empty()) m_pointerFinger = event.finger;
  if (known) {
    finger->position = event.position;
  } else if (event.kind == Kind::FingerDown) {
    m_fingers.push_back({event.finger, event.position, true});
    // The former pointer finger may have lifted while others stay down; the next one to touch then
    // takes its place.
    if (!m_pointer.held) m_pointerFinger = event.finger;
    m_pointer.Set(true);
  }
  if (event.finger == m_pointerFinger) m_pointerPosition = event.position;
}

void Input::Switch::BeginFrame() {
  wentDown = false;
  wentUp = std::exchange(owesRelease, false);
}

// A press and release within one frame leave `held` false but both marks true, so neither is lost.
// A repeat changes nothing.
void Input::Switch::Set(bool down) {
  if (down == held) return;
  held = down;
  (down ? wentDown : wentUp) = true;
}

// The `|=` keeps a release owed from an earlier call, when `held` is already false.
void Input::Switch::ForceUp() { owesRelease |= std::exchange(held, false); }
