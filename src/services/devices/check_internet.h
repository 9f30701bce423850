#pragma once

#include "engine/scene/component.h"

class Animator;

/// Watches the connection and reports each loss and return. When the remote values ask for it, it freezes the game
/// behind a tip while the device is offline.
class CheckInternet final : public Component {
 public:
  // An ad suspends the game, and the device can drop off the network while one shows.
  CheckInternet() { RunWhileSuspended(); }

  /// Seconds of real time between two checks.
  int checkTime = 10;
  /// The tip, which covers the game, and its spinner. The check works without them.
  Handle<SceneObject> networkTips;
  Handle<Animator> spinner;

  void Start() override;
  void Update() override;
  void CheckNetwork();

 private:
  void SetBlocking(bool blocking);

  /// In real time, which a suspension does not hold, unlike the timers.
  double m_nextCheck = 0;
  bool isNetFail = false;
};
