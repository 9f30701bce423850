#pragma once

#include <cstdint>

#include "engine/core/handle.h"

class Collider;
class SceneObject;
class Task;

/// A behaviour attached to a scene object. The engine calls its hooks in this order:
///
///   Awake        once, when its object first becomes active
///   OnEnable     whenever it becomes enabled on an active object
///   Start        once, before its first update; components start in the order they woke, which is tree order
///   FixedUpdate  each fixed step, followed by the trigger events
///   Update       each frame, followed by the tasks and the tweens
///   LateUpdate   each frame
///   OnDisable    whenever it stops being enabled on an active object
///   OnDestroy    at the end of the frame in which it was destroyed, if it ever woke
///
/// An exception ends that one call and is logged. The object is not known yet in the constructor.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  SceneObject& Object() const { return *m_object; }

  bool IsEnabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is active in the hierarchy.
  bool IsRunning() const { return m_running; }

  /// Runs `task` up to its first wait, and on from there frame by frame. It ends early when this component is
  /// destroyed or its object deactivated.
  void StartTask(Task task);
  void StopTasks();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  /// A listening collider on this very object began or ceased to overlap `other`. Disabled components hear it too.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 protected:
  Component() = default;

  /// Keeps this component's updates coming while the app is suspended.
  void RunWhileSuspended() { m_runsWhileSuspended = true; }

 private:
  friend class ComponentScheduler;
  friend class SceneObject;

  /// The scheduled hooks that a class overrides; the others cost it nothing.
  enum Hook : uint8_t { kStart = 1, kFixedUpdate = 2, kUpdate = 4, kLateUpdate = 8 };

  template <class T>
  static constexpr uint8_t HooksOf() {
    using Inherited = void (Component::*)();
    // An override that is not public fails these tests as well, which is the right answer.
    // clang-format off
    return (requires { { &T::Start } -> std::same_as<Inherited>; } ? 0 : kStart) |
           (requires { { &T::FixedUpdate } -> std::same_as<Inherited>; } ? 0 : kFixedUpdate) |
           (requires { { &T::Update } -> std::same_as<Inherited>; } ? 0 : kUpdate) |
           (requires { { &T::LateUpdate } -> std::same_as<Inherited>; } ? 0 : kLateUpdate);
    // clang-format on
  }

  /// Wakes, enables or disables it to match its flags and its object's.
  void Refresh();
  void Call(void (Component::*hook)());

  SceneObject* m_object = nullptr;
  uint8_t m_hooks = 0;
  bool m_enabled = true;
  bool m_awake = false;
  bool m_running = false;
  bool m_started = false;
  bool m_hasTasks = false;
  bool m_runsWhileSuspended = false;
};
