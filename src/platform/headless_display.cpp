/*
 * Draws without a visible window and can save the result as a PNG. The device is made at the first
 * request, by OpenGL in an offscreen window if that works, or else by SDL's software renderer on a
 * plain surface.
 */
#include "platform/headless_display.h"

#include <SDL_image.h>

#include <optional>

#include "platform/sdl.h"

// The OpenGL libraries leak a little of their own, which would hide our leaks from the sanitizer.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kTriesOpenGl = false;
#else
constexpr bool kTriesOpenGl = true;
#endif

// Holds whichever set of SDL objects could be made. The members are destroyed from the last to the
// first, so the renderer goes before the window or surface it draws on, and the video system goes
// last.
struct HeadlessDisplay::Offscreen {
  explicit Offscreen(PixelPoint size) {
    // This priority wins even over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody here reads the quit event they would become.
    // Each step runs only if the one before it worked, so a failure anywhere ends at the software
    // renderer below.
    if (kTriesOpenGl && video.emplace(SDL_INIT_VIDEO).IsRunning())
      window.reset(SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_OPENGL));
    if (window)
      renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    if (renderer) return;

    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888));
    if (surface) renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) ThrowSdlError("Cannot draw without a window");
  }

  std::optional<SdlSubsystem> video;
  SdlPointer<SDL_Window, SDL_DestroyWindow> window;
  /// Takes the window's place where there is no OpenGL.
  SdlSurface surface;
  SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer;
};

HeadlessDisplay::HeadlessDisplay(PixelPoint size) : m_size(size) {}

// Defined here because `unique_ptr` needs the complete `Offscreen` to delete it.
HeadlessDisplay::~HeadlessDisplay() = default;

SDL_Renderer* HeadlessDisplay::Device() {
  if (!m_offscreen) m_offscreen = std::make_unique<Offscreen>(m_size);
  return m_offscreen->renderer.get();
}

void HeadlessDisplay::SavePng(const std::filesystem::path& path) {
  Bitmap screen = ReadScreen();
  // The surface borrows the bitmap's pixels without copying, so `screen` must outlive it. A row is
  // 4 bytes a pixel, or 5120 bytes at a width of 1280.
  const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(screen.pixels.data(), m_size.x, m_size.y, 32,
                                                              m_size.x * 4, SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) ThrowSdlError("Cannot write " + path.string());
}
