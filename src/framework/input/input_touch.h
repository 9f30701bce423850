#pragma once

#include "engine/core/signal.h"
#include "framework/singleton/mono_singleton.h"

/// Turns the primary pointer into a virtual stick: a press centre, and a drag direction of limited length.
/// Positions are screen points. A press that begins on the interface is not its own.
/// Unreached: the game never runs this.
class InputTouch final : public TL::MonoSingleton<InputTouch> {
 public:
  /// A shorter drag has no direction.
  float deadZone = 1;
  /// The longest direction.
  float radius = 30;
  /// Otherwise the centre follows a finger that goes beyond the radius.
  bool isFixed = false;

  Vec2 Center{0};
  Vec2 LastPoint{0};
  Vec2 TouchPoint{0};
  Vec2 Direction{0};
  bool Clicking = false;

  Signal<> OnDown;
  Signal<> OnUp;
  /// Each frame of a press.
  Signal<> OnClicking;

  bool Moved() const { return Clicking && SquaredLength(TouchPoint - Center) >= 1e-10F; }
  void ResetInput();
  static bool IsTouchUI();

  void Awake() override { CreateInstance(); }
  void Update() override;

 private:
  void Drag();
};
