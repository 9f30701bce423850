#include "engine/app/app.h"

#include <stdexcept>

#include "engine/app/clock.h"
#include "engine/app/time.h"
#include "engine/assets/asset_store.h"
#include "engine/core/type_name.h"
#include "engine/draw/frame_composer.h"
#include "engine/input/input.h"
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

App::App(const AppDevices& devices, AppOptions options) : m_devices(devices), m_options(std::move(options)) {
  if (s_current) throw std::logic_error("Only one App may exist at a time");
  s_current = this;
  Get<Log>();  // First, so that it is the last to go.
}

App::~App() {
  m_quitting = true;
  Get<Scenes>().DestroyAll();
  while (!m_states.empty()) {
    const State newest = std::move(m_states.back());
    m_states.pop_back();
    m_stateByType[newest.typeIndex] = nullptr;
  }
  s_current = nullptr;
}

void App::Adopt(size_t typeIndex, std::shared_ptr<void> state) {
  if (typeIndex >= m_stateByType.size()) m_stateByType.resize(s_typeCount);
  m_stateByType[typeIndex] = state.get();
  m_states.push_back({typeIndex, std::move(state)});
}

void App::ThrowNotInstalled(const std::type_info& type) {
  throw std::logic_error("No " + TypeName(type) + " is installed");
}

void App::Launch(const std::string& firstScene, const Action& beforeFirstScene) {
  if (beforeFirstScene) RunContained("the start-up hook", beforeFirstScene);
  RunContained("the first scene", [&] { Scenes::LoadNow(firstScene); });
}

void App::Step(double realSeconds) {
  if (m_quitting) return;
  m_devices.clock->OnFrame(realSeconds);
  if (m_paused) return;

  auto& time = Get<Time>();
  auto& scenes = Get<Scenes>();
  auto& components = Get<ComponentScheduler>();
  auto& tasks = Get<TaskRunner>();

  time.BeginFrame(realSeconds, IsSuspended());
  Get<AssetStore>().CompletePending();
  scenes.AdvanceLoads();
  FitCanvasesToScreen();
  components.StartPending();
  Get<EventSystem>().Dispatch(Get<Input>().BeginFrame());
  while (!IsSuspended() && time.BeginFixedStep()) {
    components.Run(Phase::FixedUpdate);
    Get<TriggerWorld>().Step();
  }
  time.EndFixedSteps();
  components.Run(Phase::Update);
  if (!IsSuspended()) {
    tasks.Resume(TaskRunner::When::AfterUpdate);
    Get<TweenRunner>().Advance();
  }
  components.Run(Phase::LateUpdate);
  if (!IsSuspended()) tasks.Resume(TaskRunner::When::EndOfFrame);
  scenes.DestroyDoomed();
  UpdateLayouts();
}

void App::Draw() {
  if (m_devices.graphics) Get<FrameComposer>().Compose().Submit();
}

void App::SetPaused(bool paused) {
  if (m_quitting || paused == m_paused) return;
  m_paused = paused;
  if (paused) ReleaseInput();
  Get<ComponentScheduler>().Notify([paused](Component& component) { component.OnApplicationPause(paused); });
}

void App::SetFocused(bool focused) {
  if (m_quitting) return;
  if (!focused) ReleaseInput();
  Get<ComponentScheduler>().Notify([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void App::Quit() {
  if (m_quitting) return;
  // The flag is set last, so that whoever saves on this notice still finds every manager.
  Get<ComponentScheduler>().Notify([](Component& component) { component.OnApplicationQuit(); });
  m_quitting = true;
}

void App::Suspend() {
  ++s_current->m_suspensions;
  ReleaseInput();
  EventSystem::SetFocus(nullptr);
}

void App::Resume() {
  if (IsSuspended()) --s_current->m_suspensions;
}
