#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/input/key.h"

/// Any number that stays the same while the finger is down. The mouse is one finger.
using FingerId = int64_t;

struct Finger {
  FingerId id = 0;
  Vec2 position{0};
  /// It touched down in this frame.
  bool wentDown = false;
};

struct InputEvent {
  enum class Kind { FingerDown, FingerMove, FingerUp, Wheel, KeyDown, KeyUp, Text };

  Kind kind = Kind::FingerMove;
  FingerId finger = 0;
  Vec2 position{0};
  Vec2 wheel{0};
  Key key = Key::A;
  std::string text;
};

/// Fingers and keys. What is fed in waits for the start of the next frame, so the answers stand still within a frame
/// and a tap shorter than a frame is not lost. Positions are `Screen` points. A suspended game sees no input.
class Input {
 public:
  // For the window

  static void FeedFingerDown(FingerId finger, Vec2 position);
  /// Also for a mouse that moves with no button held.
  static void FeedFingerMove(FingerId finger, Vec2 position);
  /// It lifts where it last was.
  static void FeedFingerUp(FingerId finger);
  /// In notches: positive y scrolls up, positive x to the right.
  static void FeedWheel(Vec2 position, Vec2 notches);
  /// Repeats of a held key are welcome. False when `KeyNamed` does not know the name.
  static bool FeedKey(std::string_view name, bool down);
  /// UTF-8.
  static void FeedText(std::string text);
  /// Whether a text field is being edited. Keys pressed meanwhile are its own, and the game does not see them.
  static bool WantsText() { return Get().m_wantsText; }

  // For the game

  static bool IsKeyDown(Key key) { return Seen(Get().StateOf(key).held); }
  static bool KeyWentDown(Key key) { return Seen(Get().StateOf(key).wentDown); }
  /// Unreached: the game never runs this.
  static bool KeyWentUp(Key key) { return Seen(Get().StateOf(key).wentUp); }

  /// The primary pointer is the finger that touched down while no other was the primary one.
  /// Unreached: the game never runs this.
  static Vec2 PointerPosition() { return Get().m_pointerPosition; }
  /// Unreached: the game never runs this.
  static bool IsPointerDown() { return Seen(Get().m_pointer.held); }
  /// Unreached: the game never runs this.
  static bool PointerWentDown() { return Seen(Get().m_pointer.wentDown); }
  /// Unreached: the game never runs this.
  static bool PointerWentUp() { return Seen(Get().m_pointer.wentUp); }
  /// Those that are down, oldest first.
  /// Unreached: the game never runs this.
  static std::span<const Finger> Fingers() { return Get().m_fingers; }

  // For the engine

  /// Applies what was fed since the last frame, and gives it in order.
  std::span<const InputEvent> BeginFrame();
  /// Lets go of every finger and key. The game sees them go up in the next frame that it runs.
  void ReleaseAll();
  void SetWantsText(bool wanted) { m_wantsText = wanted; }

 private:
  struct Switch {
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
    bool owesRelease = false;

    void BeginFrame();
    void Set(bool down);
    void ForceUp();
  };

  static Input& Get();
  static bool Seen(bool state);
  static void Feed(InputEvent event);

  Switch& StateOf(Key key) { return m_keys[static_cast<size_t>(key)]; }
  void Apply(const InputEvent& event);
  void ApplyToFingers(const InputEvent& event);

  std::vector<InputEvent> m_queued;
  std::vector<InputEvent> m_frameEvents;
  std::array<Switch, kKeyCount> m_keys;
  std::vector<Finger> m_fingers;
  Switch m_pointer;
  FingerId m_pointerFinger = 0;
  Vec2 m_pointerPosition{0};
  bool m_wantsText = false;
};
