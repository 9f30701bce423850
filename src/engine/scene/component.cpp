/*
 * Moves a component through its life cycle by comparing what its flags and its object ask for with
 * what it has already been told. Each hook called here goes through Call, which logs a standard
 * exception and carries on.
 */
#include "engine/scene/component.h"

#include "engine/app/app.h"
#include "engine/core/type_name.h"
#include "engine/scene/component_scheduler.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/task.h"

void Component::SetEnabled(bool enabled) {
  if (enabled == m_enabled) return;
  m_enabled = enabled;
  if (m_object) Refresh();
}

void Component::StartTask(Task task) {
  m_hasTasks = true;
  App::Get<TaskRunner>().Start(*this, std::move(task));
}

void Component::StopTasks() {
  if (std::exchange(m_hasTasks, false)) App::Get<TaskRunner>().Stop(*this);
}

void Component::Refresh() {
  if (!m_object->IsActiveInHierarchy()) {
    // Deactivation ends the tasks, while disabling alone leaves them running.
    StopTasks();
  } else if (!std::exchange(m_awake, true)) {
    Call(&Component::Awake);
  }

  // Worked out after Awake, which may itself have disabled the component or deactivated its
  // object.
  const bool shouldRun = m_enabled && m_object->IsActiveInHierarchy();
  if (shouldRun == m_running) return;
  m_running = shouldRun;
  if (shouldRun && !m_started && m_hooks != 0) App::Get<ComponentScheduler>().QueueStart(*this);
  Call(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Call(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (const std::exception& error) {
    Log::Exception(error, TypeName(typeid(*this)) + " on " + m_object->Path());
  }
}
