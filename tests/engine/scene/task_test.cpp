/*
 * Runs coroutine tasks on a component and checks in which frame each wait ends, what stops a task,
 * where its errors go and when its captures are freed. `Errands` supplies the tasks and notes each
 * step with the frame count, so the expected strings pin both order and timing. `m_token` is a
 * shared pointer whose use count shows whether a task's copies are gone.
 */
#include "engine/scene/task.h"

#include <stdexcept>

#include "engine/app/time.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Errands : public Component {
 public:
  Task Wait(float seconds) {
    co_await WaitForSeconds(seconds);
    Note("waited");
  }

  Task EveryKindOfWait() {
    Note("began");
    co_await Wait(0.1F);
    co_await Nothing();
    co_await WaitForEndOfFrame();
    Note("end of frame");
    co_await NextFrame();
    Note("next frame");
    co_await WaitUntil([this] { return open; });
    Note("open");
  }

  // The condition is a named local, so the wait gets its own copy, and the token is then held by
  // the parameter, the local and the wait at once.
  Task Hold(std::shared_ptr<int> token) {
    const auto owningCondition = [token] { return *token > 0; };
    co_await WaitUntil(owningCondition);
    Note("released");
  }

  Task Fail() {
    co_await NextFrame();
    throw std::runtime_error("failed");
  }

  Task CatchThenFail() {
    try {
      co_await Fail();
    } catch (const std::runtime_error&) {
      Note("caught");
    }
    co_await Fail();
    Note("unreachable");
  }

  Task AwaitBrokenCondition() {
    co_await WaitUntil([] { return List<bool>().front(); });
  }

  Task DestroySelf(std::shared_ptr<int> /*token*/) {
    co_await NextFrame();
    Object().Destroy();
    co_await Wait(0);
  }

  bool open = false;
  List<std::string> notes;

 private:
  static Task Nothing() { co_return; }
  void Note(const char* what) { notes.push_back(fmt::format("{} {}", Time::FrameCount(), what)); }
};

class TaskTest : public EngineTest {
 protected:
  Errands& m_errands = Scenes::NewObject("Errands").Add<Errands>();
  const std::shared_ptr<int> m_token = std::make_shared<int>(0);
};

}  // namespace

TEST_F(TaskTest, EachWaitEndsInItsFrameAndNestedTasksCostNone) {
  // The task runs up to its first wait inside `StartTask`, hence frame 0. At 60 frames a second
  // 0.1 s ends in frame 6, and the empty task and the end of frame add no frame. The condition
  // turns true after frame 20, so it is seen in 21.
  m_errands.StartTask(m_errands.EveryKindOfWait());
  RunFrames(20);
  m_errands.open = true;
  RunFrames();
  EXPECT_THAT(m_errands.notes, ElementsAre("0 began", "6 waited", "6 end of frame", "7 next frame", "21 open"));
}

TEST_F(TaskTest, AConditionReleasesItsCapturesExactlyOnce) {
  // A second owner makes one release too many show as a count of 1, while a leaked copy would
  // leave more than 2.
  const auto spare = m_token;
  m_errands.StartTask(m_errands.Hold(m_token));
  *m_token = 1;
  RunFrames(2);
  EXPECT_THAT(m_errands.notes, ElementsAre("1 released"));
  EXPECT_EQ(m_token.use_count(), 2);
}

TEST_F(TaskTest, StoppingAndDeactivatingEndTasksForGoodButDisablingDoesNot) {
  m_errands.StartTask(m_errands.Wait(0.1F));
  m_errands.StopTasks();
  m_errands.StartTask(m_errands.Wait(0.2F));
  m_errands.Object().SetActive(false);
  m_errands.Object().SetActive(true);
  m_errands.StartTask(m_errands.Wait(0.3F));
  // Unlike the two waits before it, this one runs on: 0.3 s is 18 frames.
  m_errands.SetEnabled(false);
  RunSeconds(1);
  EXPECT_THAT(m_errands.notes, ElementsAre("18 waited"));
}

TEST_F(TaskTest, AnErrorReachesTheAwaitingTaskOrIsLoggedOnce) {
  // The first failure is caught in frame 1. The second leaves the task a frame later and is logged
  // after the broken condition's error, and the plain wait still ends on time.
  m_errands.StartTask(m_errands.CatchThenFail());
  m_errands.StartTask(m_errands.AwaitBrokenCondition());
  m_errands.StartTask(m_errands.Wait(0.1F));
  RunSeconds(1);
  EXPECT_THAT(m_errands.notes, ElementsAre("1 caught", "6 waited"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Index 0"), HasSubstr("failed")));
}

TEST_F(TaskTest, ATaskMayDestroyItsOwnObjectAndIsThenFreed) {
  const Handle<Errands> handle = m_errands;
  // The token lives in the coroutine's own storage, so a count of 1 proves that this storage was
  // freed too.
  m_errands.StartTask(m_errands.DestroySelf(m_token));
  RunFrames(3);
  EXPECT_FALSE(handle);
  EXPECT_EQ(m_token.use_count(), 1);
}

TEST_F(TaskTest, TheLocalsOfAnEndedTaskMayStartAnother) {
  auto& heir = Scenes::NewObject("Heir").Add<Errands>();
  // A shared pointer built from null with a deleter still calls that deleter, so this runs while
  // the ended task's storage is being torn down.
  const auto startAnother = [&heir](int* /*nothing*/) { heir.StartTask(heir.Wait(0.1F)); };
  m_errands.StartTask(m_errands.DestroySelf(std::shared_ptr<int>(nullptr, startAnother)));
  RunSeconds(1);
  EXPECT_THAT(heir.notes, ElementsAre(HasSubstr("waited")));
}
