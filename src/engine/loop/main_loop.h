#pragma once

#include <string>

#include "engine/app/app.h"

/// Makes the app and runs its frames: the one place that knows every part of the engine and the order of a frame.
class MainLoop {
 public:
  MainLoop(const AppDevices& devices, AppOptions options);
  /// Destroys the scenes before the states that their components reach.
  ~MainLoop();
  MainLoop(const MainLoop&) = delete;
  MainLoop& operator=(const MainLoop&) = delete;

  /// Runs `beforeFirstScene`, then loads the first scene.
  void Launch(const std::string& firstScene, const Action& beforeFirstScene = {});
  /// Runs one frame, but for drawing; `realSeconds` have passed since the last.
  void Step(double realSeconds);
  /// Draws the frame, if there is a graphics device.
  void Draw();

  void SetPaused(bool paused);
  void SetFocused(bool focused);
  /// Tells every component that the app is about to end. Later frames do nothing.
  void Quit();

 private:
  App m_app;
};
