/*
 * Sleeps to a series of due times, one period apart.
 */
#include "platform/frame_pacer.h"

#include <thread>
#include <utility>

double FramePacer::WaitForFrame(int framesPerSecond) {
  using Seconds = std::chrono::duration<double>;
  const Seconds period(1.0 / (framesPerSecond > 0 ? framesPerSecond : 60));
  const auto now = std::chrono::steady_clock::now();
  // When more than two periods late, about 33 ms at 60 frames per second, the beat restarts from
  // now and the real gap is returned.
  if (now - m_lastFrame > 2 * period) return Seconds(now - std::exchange(m_lastFrame, now)).count();

  // Counts from the last due time, not from now, so oversleeping does not add up.
  m_lastFrame += std::chrono::duration_cast<std::chrono::nanoseconds>(period);
  std::this_thread::sleep_until(m_lastFrame);
  return period.count();
}
