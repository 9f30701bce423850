/*
 * Opens the window and its renderer, then runs the frame loop until the game quits. Each frame
 * waits for its time, hands on the pending events, steps the game and, unless it is paused or
 * quitting, draws and presents. Life-cycle events go to the `MainLoop`, and input goes to `Input`,
 * with mouse and touch positions first turned into `Screen` points. The constructor must succeed
 * before `Run`, since drawing needs the renderer.
 */
#include "platform/game_window.h"

#include <csignal>
#include <string_view>

#include "engine/app/screen.h"
#include "engine/input/input.h"
#include "engine/loop/main_loop.h"
#include "platform/frame_pacer.h"

namespace {

constexpr PixelPoint kFirstSize{1280, 720};
constexpr PixelPoint kLeastSize{480, 270};
// The mouse is fed to the game as one more finger, under this id.
constexpr FingerId kMouse = -1;
/// While minimised there is nothing to do but notice the restore.
constexpr int kPausedFrameRate = 10;

// A signal handler may do little more than set a flag of this type. `Run` looks at it once a
// frame.
volatile std::sig_atomic_t g_askedToEnd = 0;

/// With no display SDL quietly picks a driver that shows nothing.
bool ShowsWindows(std::string_view driver) { return driver != "offscreen" && driver != "dummy" && driver != "evdev"; }

Vec2 TouchPoint(const SDL_TouchFingerEvent& touch) {
  // SDL gives touches as fractions of the window: (0.5, 0.5) at 1280 by 720 is pixel (640, 360).
  return Screen::FromPixels(Vec2(touch.x, touch.y) * Screen::PixelSize());
}

void HandleWindowEvent(const SDL_WindowEvent& event, MainLoop& loop) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return loop.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return loop.SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED: return loop.SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return loop.SetFocused(false);
    default: return;
  }
}

/// An input method or an on-screen keyboard should appear only for a text field.
void MatchTextInput() {
  // Calls SDL only when the wanted state and the actual one differ, not on each frame.
  if (Input::WantsText() != (SDL_IsTextInputActive() == SDL_TRUE))
    (Input::WantsText() ? SDL_StartTextInput : SDL_StopTextInput)();
}

}  // namespace

GameWindow::GameWindow(const std::string& title) {
  // The order of the tests matters: without a running video system the driver's name is null,
  // which a `string_view` cannot be made from.
  if (!m_video.IsRunning() || !ShowsWindows(SDL_GetCurrentVideoDriver())) {
    throw std::runtime_error("There is no display to open a window on. Start the game from a desktop, or set DISPLAY.");
  }
  // Without these two hints SDL also reports touches as mouse events, or the mouse as touches, and
  // one press could arrive as two fingers.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that brings the window to the front also counts as a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

  // Hidden at first, since choosing a renderer may make the window anew.
  m_window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFirstSize.x,
                                  kFirstSize.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  if (!m_window) ThrowSdlError("Cannot open the window");
  m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
  if (!m_renderer) ThrowSdlError("Cannot draw in the window");
  SDL_SetWindowMinimumSize(m_window.get(), kLeastSize.x, kLeastSize.y);
  SDL_ShowWindow(m_window.get());

  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { g_askedToEnd = 1; });
}

PixelPoint GameWindow::PixelSize() const {
  PixelPoint size;
  SDL_GetWindowSizeInPixels(m_window.get(), &size.x, &size.y);
  return size;
}

void GameWindow::Run(MainLoop& loop) {
  FramePacer pacer;
  while (!App::IsQuitting()) {
    const double seconds = pacer.WaitForFrame(App::IsPaused() ? kPausedFrameRate : App::TargetFrameRate());
    for (SDL_Event event; SDL_PollEvent(&event);) HandleEvent(event, loop);
    if (g_askedToEnd) loop.Quit();

    // Taken after the events and before the step, so that a resize already holds for this frame's
    // layout and drawing.
    Screen::SetPixelSize(PixelSize());
    loop.Step(seconds);
    MatchTextInput();
    // With nothing presented there is no wait for the display, and the pacer alone sets the speed
    // of the loop.
    if (App::IsPaused() || App::IsQuitting()) continue;
    RunContained("drawing", [&] { loop.Draw(); });
    SDL_RenderPresent(Device());
  }
}

void GameWindow::HandleEvent(const SDL_Event& event, MainLoop& loop) const {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: return loop.Quit();
    case SDL_APP_WILLENTERBACKGROUND: return loop.SetPaused(true);
    case SDL_APP_DIDENTERFOREGROUND: return loop.SetPaused(false);
    case SDL_WINDOWEVENT: return HandleWindowEvent(event.window, loop);
    default: return HandleInput(event);
  }
}

void GameWindow::HandleInput(const SDL_Event& event) const {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // The other mouse buttons are ignored, here and on release, so they cannot lift the finger
      // that the left one put down.
      if (event.button.button == SDL_BUTTON_LEFT)
        Input::FeedFingerDown(kMouse, MousePoint(event.button.x, event.button.y));
      return;
    case SDL_MOUSEMOTION: return Input::FeedFingerMove(kMouse, MousePoint(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) Input::FeedFingerUp(kMouse);
      return;
    case SDL_MOUSEWHEEL:
      return Input::FeedWheel(MousePoint(event.wheel.mouseX, event.wheel.mouseY),
                              {event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN: return Input::FeedFingerDown(event.tfinger.fingerId, TouchPoint(event.tfinger));
    case SDL_FINGERMOTION: return Input::FeedFingerMove(event.tfinger.fingerId, TouchPoint(event.tfinger));
    case SDL_FINGERUP: return Input::FeedFingerUp(event.tfinger.fingerId);
    case SDL_KEYDOWN:
    // A held key repeats its down event, and the repeats are passed on as well.
    case SDL_KEYUP: Input::FeedKey(SDL_GetKeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN); return;
    case SDL_TEXTINPUT: return Input::FeedText(event.text.text);
    default: return;
  }
}

// Divides by the window's size in its own units, then scales to pixels. In a window of 640 by 360
// units with 1280 by 720 pixels, the mouse at (320, 180) is halfway, so pixel (640, 360).
Vec2 GameWindow::MousePoint(int x, int y) const {
  PixelPoint size;
  SDL_GetWindowSize(m_window.get(), &size.x, &size.y);
  return Screen::FromPixels(Vec2(x, y) / Vec2(size) * Screen::PixelSize());
}
