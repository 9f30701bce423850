#pragma once

#include "engine/scene/component.h"

/// The save driver: it saves when the app pauses, resumes or quits, and whenever the last save has grown old.
/// It belongs on an object that lives as long as the app.
class GameSaverApplication final : public Component {
 public:
  /// Seconds of game time between autosaves.
  static constexpr float SaveTimeElapse = 40;

  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

 private:
  void SaveOnLeaving();
  void SaveOnReturning();

  double m_saveTime = 0;
  /// The spell of play has been counted, and no new one has begun.
  bool m_isAway = false;
};
