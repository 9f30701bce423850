/*
 * Runs the desktop entry point with real window, pointer and keyboard events on a virtual X
 * server. The fixture clears the display settings, so there is a display only while a
 * VirtualDisplay lives. Inside the running game, a Visitor sends commands through xdotool and
 * waits for the effect of each before the next; what it hears goes into one string, whose exact
 * order is the final check.
 */
#include "platform/desktop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "engine/app/app.h"
#include "engine/app/screen.h"
#include "engine/app/time.h"
#include "engine/input/input.h"
#include "engine/loop/main_loop.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"
#include "engine/scene/task.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "support/temporary_folder.h"

namespace {

/// An X server with no screen, which is the process's display while this lives.
class VirtualDisplay {
 public:
  // The shell prints its process id and then becomes Xvfb by exec, so the id stays valid for the
  // server. The server picks a free display and writes its number to the same pipe once it is
  // ready: "4711" and "99" give the process 4711 and the display ":99".
  VirtualDisplay() : m_server(popen("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 1280x720x24", "r")) {
    int number = 0;
    if (std::fscanf(m_server, "%d %d", &m_process, &number) != 2) throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
  }
  ~VirtualDisplay() {
    unsetenv("DISPLAY");
    // Has to come before pclose(), which waits for the server to end.
    kill(m_process, SIGTERM);
    pclose(m_server);
  }

 private:
  FILE* m_server;
  pid_t m_process = 0;
};

/// Works the real pointer, keyboard and window, and notes what the game makes of them.
class Visitor final : public Component, public PointerHandler {
 public:
  // Keeps a reference to the test's string, which must outlive the game so that it can be read
  // after the run.
  explicit Visitor(std::string* heard) : PointerHandler(kWheel), m_heard(*heard) {}

  void Start() override {
    auto& button = AddRect(Object(), "Button", At(Anchor::kTopRight, {0, 0}, {300, 150})).Add<Button>();
    button.onClick.Add(this, [this] { m_heard += "click "; });
    m_field = AddRect(Object(), "Field", Sized({300, 150})).Add<InputField>();
    StartTask(Visit());
  }
  void OnWheel(const PointerEvent& event) override { m_heard += event.wheel.y < 0 ? "down " : "up "; }
  void OnApplicationPause(bool paused) override {
    m_heard += paused ? "pause " : "resume ";
    // Maps the window again from within the pause, which is what brings about the resume.
    if (paused) Send("windowmap $w");
  }
  void OnApplicationQuit() override { m_heard += "quit"; }

 private:
  // Finds the window by the title that Run() passes, and leaves its id in $w for the commands. A
  // window that is not found fails the expectation.
  static void Send(std::string_view commands) {
    EXPECT_EQ(std::system(fmt::format("w=$(xdotool search --name '^Test$') && xdotool {}", commands).c_str()), 0);
  }

  // Takes its arguments by value, because the task runs on over many frames. It gives up after 20
  // seconds of real time, so input that never arrives fails here rather than hanging the run.
  static Task Do(std::string commands, std::function<bool()> arrived) {
    Send(commands);
    const double patience = Time::RealTime() + 20;
    while (!arrived() && Time::RealTime() < patience) co_await NextFrame();
    EXPECT_TRUE(arrived()) << commands;
  }

  Task Visit() {
    const auto typed = [this] { return m_field->GetText() == "Hi"; };
    const auto spaced = [] { return Input::KeyWentUp(Key::Space); };
    const auto resized = [] { return Screen::PixelSize() == Vec2(640, 480); };
    const auto clicked = [this] { return m_heard.ends_with("click "); };
    const auto resumed = [this] { return m_heard.ends_with("resume "); };
    co_await WaitForSeconds(0.2F);
    // Clicks below the button and with the right mouse button must do nothing; the left click
    // gives "click" and button 5, the wheel, gives "down". Space comes last, so its arrival shows
    // that the rest has been delivered.
    co_await Do("mousemove 1200 670 click 1 mousemove 1200 50 click 3 click 1 click 5 key space", spaced);
    m_field->Focus();
    co_await NextFrame();
    co_await Do("key H x BackSpace i", typed);
    co_await Do("windowsize $w 640 480", resized);
    // This spot is on the button only if it has followed the corner of the narrower window.
    co_await Do("mousemove 620 20 click 1", clicked);
    // With no window manager, this is what minimising comes to.
    co_await Do("windowunmap $w", resumed);
    std::raise(SIGTERM);
  }

  std::string& m_heard;
  Handle<InputField> m_field;
};

class DesktopTest : public testing::Test {
 protected:
  DesktopTest() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(name);
    // Names no real driver, so the game has to run without sound.
    setenv("SDL_AUDIODRIVER", "no sound card", 1);
  }

  int Run(
      std::vector<std::string> words,
      const std::function<void(MainLoop&)>& launch = [](MainLoop& loop) { loop.Quit(); }) {
    words.insert(words.begin(), {"wigglor", "--data", m_data.Path()});
    // The pointers lead into the strings of words, which must not change from here until the run
    // ends.
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    testing::internal::CaptureStderr();
    const int status = RunOnDesktop("Test", static_cast<int>(arguments.size()), arguments.data(), launch);
    m_complaint = testing::internal::GetCapturedStderr();
    return status;
  }

  TemporaryFolder m_data;
  std::string m_complaint;
};

TEST_F(DesktopTest, RefusesBadOptionsAndAnInvisibleGame) {
  // The first option is unknown, and the second lacks its value as the last word.
  for (const char* option : {"--fast", "--data"}) {
    EXPECT_EQ(Run({option}), 2);
    EXPECT_THAT(m_complaint, testing::StartsWith("usage"));
  }
  EXPECT_EQ(Run({"--debug"}), 1);
  EXPECT_THAT(m_complaint, testing::HasSubstr("no display"));
}

TEST_F(DesktopTest, RealInputResizingAndMinimisingArriveAndASignalQuitsInGoodOrder) {
  const VirtualDisplay display;
  std::string heard;
  const auto launch = [&](MainLoop&) {
    SceneObject& root = Scenes::NewObject("Canvas");
    root.Add<Canvas>();
    root.Add<Visitor>(&heard);
  };
  EXPECT_EQ(Run({}, launch), 0) << m_complaint;
  EXPECT_EQ(heard, "click down click pause resume quit");
}

}  // namespace
