/*
 * Ties SDL's objects and subsystems to C++ lifetimes and turns its errors into exceptions.
 */
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

/// Owns something of SDL's:  `SdlPointer<SDL_Surface, SDL_FreeSurface>`.
template <class T, auto Free>
using SdlPointer = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;
using SdlSurface = SdlPointer<SDL_Surface, SDL_FreeSurface>;

// Call it straight after the failure, since a later SDL call may replace the error text.
[[noreturn]] inline void ThrowSdlError(const std::string& failure) {
  throw std::runtime_error(failure + ": " + SDL_GetError());
}

/// Keeps one of SDL's subsystems running, if it starts.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(Uint32 flag) : m_flag(flag), m_running(SDL_InitSubSystem(flag) == 0) {}
  ~SdlSubsystem() {
    // SDL counts the starts of each subsystem, so only a start that succeeded may be matched by a
    // quit.
    if (m_running) SDL_QuitSubSystem(m_flag);
  }
  // A copy would quit the subsystem a second time.
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;

  bool IsRunning() const { return m_running; }

 private:
  Uint32 m_flag;
  bool m_running;
};
