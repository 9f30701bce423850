#pragma once

#include <string>

#include "platform/sdl.h"
#include "platform/sdl_graphics.h"

class MainLoop;

/// The game's resizable window: its graphics device, and the source of its input and life-cycle notices.
class GameWindow final : public SdlGraphics {
 public:
  /// Throws when there is no display.
  explicit GameWindow(const std::string& title);

  PixelPoint PixelSize() const override;

  /// Steps and draws the game until it quits, the window is closed, or the process is asked to end.
  void Run(MainLoop& loop);

 private:
  SDL_Renderer* Device() override { return m_renderer.get(); }

  void HandleEvent(const SDL_Event& event, MainLoop& loop) const;
  void HandleInput(const SDL_Event& event) const;
  /// The `Screen` point of a mouse position, which a high-density display does not count in pixels.
  Vec2 MousePoint(int x, int y) const;

  SdlSubsystem m_video{SDL_INIT_VIDEO};
  SdlPointer<SDL_Window, SDL_DestroyWindow> m_window;
  SdlPointer<SDL_Renderer, SDL_DestroyRenderer> m_renderer;
};
