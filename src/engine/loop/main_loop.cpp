/*
 * Drives the app from launch to shutdown. `Step` advances the game by one frame in a fixed order,
 * and `Draw` separately composes and submits the picture of the state it left. Quitting stops
 * `Step` altogether, pausing stops it after the clock, and suspending still runs the `Update` and
 * `LateUpdate` phases but holds back fixed steps, tasks and tweens.
 */
#include "engine/loop/main_loop.h"

#include "engine/app/time.h"
#include "engine/assets/asset_store.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/loop/frame_composer.h"
#include "engine/physics/trigger_world.h"
#include "engine/scene/component_scheduler.h"
#include "engine/scene/scenes.h"
#include "engine/scene/task.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"

namespace {

void ReleaseInput() {
  App::Get<Input>().ReleaseAll();
  App::Get<EventSystem>().CancelAll();
}

}  // namespace

MainLoop::MainLoop(const AppDevices& devices, AppOptions options) : m_app(devices, std::move(options)) {
  // Unlike pausing or losing the window's focus, this release also takes the focus from the
  // focused UI element.
  m_app.SetInputRelease([] {
    ReleaseInput();
    EventSystem::SetFocus(nullptr);
  });
}

MainLoop::~MainLoop() {
  // Set first, so that components destroyed below can already tell that the app is ending.
  m_app.SetQuitting();
  App::Get<Scenes>().DestroyAll();
}

void MainLoop::Launch(const std::string& firstScene, const Action& beforeFirstScene) {
  if (beforeFirstScene) RunContained("the start-up hook", beforeFirstScene);
  RunContained("the first scene", [&] { Scenes::LoadNow(firstScene); });
}

void MainLoop::Step(double realSeconds) {
  if (App::IsQuitting()) return;
  // Comes before the pause test, so the clock hears of real time even in frames that are skipped.
  App::Devices().clock->OnFrame(realSeconds);
  if (App::IsPaused()) return;

  auto& time = App::Get<Time>();
  auto& scenes = App::Get<Scenes>();
  auto& components = App::Get<ComponentScheduler>();
  auto& tasks = App::Get<TaskRunner>();

  time.BeginFrame(realSeconds, App::IsSuspended());
  App::Get<AssetStore>().CompletePending();
  scenes.AdvanceLoads();
  FitCanvasesToScreen();
  // Loads are finished and canvases fitted by now, and input follows, so components started here
  // are ready for this frame's events.
  components.StartPending();
  App::Get<EventSystem>().Dispatch(App::Get<Input>().BeginFrame());
  // Asked again before each step, since a component may suspend the app in the one before.
  // Triggers come after `FixedUpdate`, so they see where it moved things.
  while (!App::IsSuspended() && time.BeginFixedStep()) {
    components.Run(Phase::FixedUpdate);
    App::Get<TriggerWorld>().Step();
  }
  time.EndFixedSteps();
  components.Run(Phase::Update);
  // Read afresh after each phase, because the components in it may have suspended or resumed the
  // app.
  if (!App::IsSuspended()) {
    tasks.Resume(TaskRunner::When::AfterUpdate);
    App::Get<TweenRunner>().Advance();
  }
  components.Run(Phase::LateUpdate);
  if (!App::IsSuspended()) tasks.Resume(TaskRunner::When::EndOfFrame);
  // Doomed objects go after the last phase and the tasks, and before the layouts, which are then
  // worked out without them.
  scenes.DestroyDoomed();
  UpdateLayouts();
}

void MainLoop::Draw() {
  if (App::Devices().graphics) App::Get<FrameComposer>().Compose().Submit();
}

void MainLoop::SetPaused(bool paused) {
  if (App::IsQuitting() || paused == App::IsPaused()) return;
  // The flag goes up before the release, so that `Feed` already refuses new events and the emptied
  // queue stays empty.
  m_app.SetPaused(paused);
  if (paused) ReleaseInput();
  App::Get<ComponentScheduler>().Notify([paused](Component& component) { component.OnApplicationPause(paused); });
}

void MainLoop::SetFocused(bool focused) {
  if (App::IsQuitting()) return;
  if (!focused) ReleaseInput();
  App::Get<ComponentScheduler>().Notify([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void MainLoop::Quit() {
  if (App::IsQuitting()) return;
  // The flag is set last, so that whoever saves on this notice still finds every manager.
  App::Get<ComponentScheduler>().Notify([](Component& component) { component.OnApplicationQuit(); });
  m_app.SetQuitting();
}
