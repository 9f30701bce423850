#include "engine/scene/task.h"

#include "engine/app/time.h"
#include "engine/scene/component.h"

namespace {

/// The task that is really waiting, at the end of a chain of awaited ones.
Task::Coroutine Innermost(Task::Coroutine task) {
  while (task.promise().awaited) task = task.promise().awaited;
  return task;
}

/// Resumes the innermost task, then each awaiting one whose wait that ends.
void ResumeChain(Task::Coroutine task) {
  if (Task::Coroutine& awaited = task.promise().awaited) {
    ResumeChain(awaited);
    if (!awaited.done()) return;
    awaited = {};
  }
  task.resume();
}

}  // namespace

bool Task::await_suspend(Coroutine parent) {
  m_coroutine.resume();
  if (m_coroutine.done()) return false;
  parent.promise().awaited = m_coroutine;
  return true;
}

void Task::await_resume() const {
  if (m_coroutine && m_coroutine.promise().error) std::rethrow_exception(m_coroutine.promise().error);
}

WaitForSeconds::WaitForSeconds(float seconds) {
  constexpr double kSlack = 1e-4;  // Six frames fall a rounding error short of 0.1F.
  m_wait.gameTime = Time::Now() + seconds - kSlack;
}

void TaskRunner::Start(Component& owner, Task task) {
  if (!task) return;
  Continue(*m_running.emplace_back(std::make_unique<Running>(Running{owner.GetLifetime(), std::move(task)})));
}

void TaskRunner::Stop(const Component& owner) {
  // Only disowned here: one of them may be the caller.
  for (const auto& running : m_running) {
    if (running->owner == owner.GetLifetime()) running->owner = {};
  }
}

void TaskRunner::Resume(When when) {
  for (size_t i = 0, count = m_running.size(); i < count; ++i) {
    Running& running = *m_running[i];
    const bool tested = RunContained("a task's condition", [&] {
      if (running.owner.IsAlive() && IsDue(running, when)) Continue(running);
    });
    if (!tested) running.owner = {};
  }
  // The ended ones are destroyed once the list is whole again: their locals may start or stop tasks as they go.
  std::vector<std::unique_ptr<Running>> ended;
  for (auto& running : m_running) {
    if (!running->owner.IsAlive()) ended.push_back(std::move(running));
  }
  std::erase(m_running, nullptr);
}

bool TaskRunner::IsDue(const Running& running, When when) {
  const Task::Wait& wait = Innermost(running.task.m_coroutine).promise().wait;
  if (when == When::EndOfFrame) return wait.endOfFrame;
  return !wait.endOfFrame && running.lastFrame != Time::FrameCount() && Time::Now() >= wait.gameTime &&
         (!wait.condition || wait.condition());
}

void TaskRunner::Continue(Running& running) {
  running.lastFrame = Time::FrameCount();
  ResumeChain(running.task.m_coroutine);
  if (!running.task.m_coroutine.done()) return;
  running.owner = {};
  RunContained("a task", [&] { running.task.await_resume(); });
}
