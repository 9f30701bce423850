#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/handle.h"

class Component;

/// A routine that runs over several frames. It does nothing until a component starts it or another task awaits it.
/// Write tasks as methods that take their arguments by value, not as lambdas with captures. A lambda or a braced
/// struct written inside a `co_await` must own nothing (no string or shared pointer): GCC 12 destroys it twice.
///
///   Task Door::Open() {
///     co_await WaitForSeconds(0.5F);
///     co_await WaitUntil([this] { return m_unlocked; });
///   }
class [[nodiscard]] Task {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  /// What a suspended task waits for. With nothing set, that is the next frame.
  struct Wait {
    std::function<bool()> condition;
    double gameTime = 0;
    bool endOfFrame = false;
  };

  struct promise_type {
    Wait wait;
    Coroutine awaited;
    std::exception_ptr error;

    Task get_return_object() { return Task(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Task() = default;
  Task(Task&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, {})) {}
  Task& operator=(Task&& other) noexcept {
    std::swap(m_coroutine, other.m_coroutine);
    return *this;
  }
  ~Task() {
    if (m_coroutine) m_coroutine.destroy();
  }

  explicit operator bool() const { return static_cast<bool>(m_coroutine); }

  // Awaiting a task runs it to its end; its exception reaches the one that awaits it.
  bool await_ready() const { return !m_coroutine || m_coroutine.done(); }
  bool await_suspend(Coroutine parent);
  void await_resume() const;

 private:
  friend class TaskRunner;
  explicit Task(Coroutine coroutine) : m_coroutine(coroutine) {}

  Coroutine m_coroutine;
};

/// Awaits the next frame's turn of the tasks, which comes after the updates.
class NextFrame {
 public:
  bool await_ready() const { return false; }
  void await_suspend(Task::Coroutine task) { task.promise().wait = std::move(m_wait); }
  void await_resume() const {}

 protected:
  Task::Wait m_wait;
};

/// Awaits the first later frame in which `condition` holds.
struct WaitUntil : NextFrame {
  template <class Condition>
  explicit WaitUntil(Condition&& condition) {  // NOLINT(bugprone-forwarding-reference-overload)
    static_assert(std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<Condition>,
                  "GCC 12 would destroy these captures twice: capture the task's variables by reference");
    m_wait.condition = condition;
  }
};

/// Awaits game time.
struct WaitForSeconds : NextFrame {
  explicit WaitForSeconds(float seconds);
};

struct WaitForEndOfFrame : NextFrame {
  WaitForEndOfFrame() { m_wait.endOfFrame = true; }
};

/// Resumes the started tasks, in the order they were started.
class TaskRunner {
 public:
  enum class When { AfterUpdate, EndOfFrame };

  void Start(Component& owner, Task task);
  void Stop(const Component& owner);
  void Resume(When when);

 private:
  struct Running {
    Lifetime owner;
    Task task;
    int64_t lastFrame = 0;
  };

  static bool IsDue(const Running& running, When when);
  static void Continue(Running& running);

  std::vector<std::unique_ptr<Running>> m_running;
};
