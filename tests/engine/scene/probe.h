#pragma once

#include <string>

#include "engine/core/signal.h"
#include "support/engine_test.h"

/// Notes each hook it gets as "object.Hook" and runs what the test has hung on that hook.
class Probe : public Component {
 public:
  explicit Probe(List<std::string>& calls) : m_calls(calls) {}
  using Component::RunWhileSuspended;

  void Awake() override { Note("Awake", onAwake); }
  void OnEnable() override { Note("Enable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("Fixed"); }
  void Update() override { Note("Update", onUpdate); }
  void LateUpdate() override { Note("Late"); }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy", onDestroy); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }

  Action onAwake;
  Action onUpdate;
  Action onDestroy;

 private:
  void Note(const char* hook, const Action& action = {}) {
    m_calls.push_back(Object().Name() + "." + hook);
    if (action) action();
  }

  List<std::string>& m_calls;
};

/// An engine in which probes note their calls in one list.
class ProbeTest : public EngineTest {
 protected:
  ~ProbeTest() override { m_app.reset(); }  // The probes write to `m_calls` as they go.

  Probe& AddProbe(SceneObject& parent, std::string name) {
    return parent.AddChild(std::move(name)).Add<Probe>(m_calls);
  }
  Probe& AddProbe(std::string name) { return AddProbe(Scenes::Active(), std::move(name)); }
  List<std::string> TakeCalls() { return std::exchange(m_calls, {}); }

  List<std::string> m_calls;
};
