#pragma once

#include <filesystem>
#include <memory>

#include "platform/sdl_graphics.h"

/// A graphics device with no window, for the driver and the tests. It costs nothing until something is drawn.
/// Give the app the same size through `Screen::SetPixelSize`.
class HeadlessDisplay final : public SdlGraphics {
 public:
  explicit HeadlessDisplay(PixelPoint size = {1280, 720});
  ~HeadlessDisplay() override;

  PixelPoint PixelSize() const override { return m_size; }
  /// Writes what `MainLoop::Draw` last drew. Throws when it cannot.
  void SavePng(const std::filesystem::path& path);

 private:
  struct Offscreen;

  SDL_Renderer* Device() override;

  PixelPoint m_size;
  std::unique_ptr<Offscreen> m_offscreen;
};
