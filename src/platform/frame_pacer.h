#pragma once

#include <chrono>

/// Keeps frames on a steady beat by sleeping.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and gives the seconds from the last frame to it. On the beat that is exactly
  /// one period, however the sleep and the display's refresh jitter, so each frame runs the same fixed steps.
  double WaitForFrame(int framesPerSecond);

 private:
  std::chrono::steady_clock::time_point m_lastFrame = std::chrono::steady_clock::now();
};
