#pragma once

#include "engine/scene/component.h"

class Animator;

/// Watches the connection and reports each loss and return. When the remote values ask for it, it freezes the game
/// behind a tip while the device is offline.
class CheckInternet final : public Component {
 public:
  /// Seconds of real time between two checks.
  int checkTime = 10;
  /// The tip, which covers the game, and its spinner. The check works without them.
  Handle<SceneObject> networkTips;
  Handle<Animator> spinner;

  void Start() override;
  void CheckNetwork();

 private:
  void SetBlocking(bool blocking);

  bool isNetFail = false;
};
