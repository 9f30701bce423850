#include "platform/desktop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "engine/app/app.h"
#include "engine/app/time.h"
#include "engine/input/input.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"
#include "engine/scene/task.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "support/temporary_folder.h"

namespace {

/// An X server with no screen, which is the process's display while this lives.
class VirtualDisplay {
 public:
  VirtualDisplay() : m_server(popen("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 1280x720x24", "r")) {
    int number = 0;
    if (std::fscanf(m_server, "%d %d", &m_process, &number) != 2) throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
  }
  ~VirtualDisplay() {
    unsetenv("DISPLAY");
    kill(m_process, SIGTERM);
    pclose(m_server);
  }

 private:
  FILE* m_server;
  pid_t m_process = 0;
};

/// Works the real pointer and keyboard, and notes what the game makes of them.
class Visitor final : public Component {
 public:
  explicit Visitor(std::string* heard) : m_heard(*heard) {}

  void Start() override {
    auto& button = AddRect(Object(), "Button", At(Anchor::kTopRight, {0, 0}, {300, 150})).Add<Button>();
    button.onClick.Add(this, [this] { m_heard += "click "; });
    StartTask(Visit());
  }
  void OnApplicationQuit() override { m_heard += "quit"; }

 private:
  Task Visit() {
    co_await WaitForSeconds(0.2F);
    EXPECT_EQ(std::system("xdotool mousemove 1200 670 click 1 mousemove 1200 50 click 3 click 1 key space"), 0);
    const double patience = Time::RealTime() + 20;
    while (!Input::KeyWentUp(Key::Space) && Time::RealTime() < patience) co_await NextFrame();
    if (Input::KeyWentUp(Key::Space)) m_heard += "space ";
    std::raise(SIGTERM);
  }

  std::string& m_heard;
};

class DesktopTest : public testing::Test {
 protected:
  DesktopTest() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(name);
    setenv("SDL_AUDIODRIVER", "no sound card", 1);
  }

  int Run(
      std::vector<std::string> words, const std::function<void(App&)>& launch = [](App& app) { app.Quit(); }) {
    words.insert(words.begin(), {"wigglor", "--data", m_data.Path()});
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
  for (const char* option : {"--fast", "--data"}) {
    EXPECT_EQ(Run({option}), 2);
    EXPECT_THAT(m_complaint, testing::StartsWith("usage"));
  }
  EXPECT_EQ(Run({"--debug"}), 1);
  EXPECT_THAT(m_complaint, testing::HasSubstr("no display"));
}

TEST_F(DesktopTest, ARealClickAndKeyArriveAndASignalQuitsInGoodOrder) {
  const VirtualDisplay display;
  std::string heard;
  const auto launch = [&](App&) {
    SceneObject& root = Scenes::NewObject("Canvas");
    root.Add<Canvas>();
    root.Add<Visitor>(&heard);
  };
  EXPECT_EQ(Run({}, launch), 0) << m_complaint;
  EXPECT_EQ(heard, "click space quit");
}

}  // namespace
