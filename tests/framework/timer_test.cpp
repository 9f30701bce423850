/*
 * Drives the timer service frame by frame and records firings as letters in one string, so order
 * and count are checked together. Frames last a sixtieth of a second, making 30 of them half a
 * second. Timers are started through static calls, addressed later by id or owner, and return to a
 * pool when finished, so handles to them become empty. The tests also change the service from
 * within callbacks, where its own list is being walked.
 */
#include "framework/timer/timer.h"

#include "engine/app/time.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using TL::Timer;

struct Owner final : Component {};

class TimerTest : public EngineTest {
 protected:
  Action Note(std::string text) {
    return [this, text] { m_fired += text; };
  }

  std::string m_fired;
};

TEST_F(TimerTest, ItUpdatesEachFrameFiresOnceAndIsPooled) {
  List<float> updates;
  const Handle<Timer> timer = Timer::Start(0.5F, Note("x"), [&](float elapsed) { updates.push_back(elapsed); });
  const Timer* address = timer.Get();
  RunFrames(29);
  EXPECT_EQ(m_fired, "");
  RunFrames(1);
  EXPECT_EQ(m_fired, "x");
  EXPECT_FALSE(timer);

  // The new timer reuses the pooled object. The update count stays at 30 afterwards, so the
  // previous callback was not carried over.
  EXPECT_EQ(&Timer::Start(0, Note("y")), address);
  RunFrames(5);
  EXPECT_EQ(m_fired, "xy");
  EXPECT_EQ(updates.Count(), 30);
  EXPECT_EQ(updates.back(), 0.5F);
}

TEST_F(TimerTest, LoopsDriftAndNeverCatchUp) {
  // A period of 1.5 frames takes 2, and so fires 5 times in 10 frames.
  for (const auto& [loops, firings] : {std::pair(0, 1), {3, 3}, {-1, 5}, {-5, 5}}) {
    m_fired.clear();
    Timer::Start(0.025F, Note("x")).SetLoops(loops);
    RunFrames(10);
    // Ends the endless timers before the next round, which would otherwise count their firings as
    // well.
    Timer::KillAll();
    EXPECT_EQ(std::ssize(m_fired), firings) << loops;
  }
}

TEST_F(TimerTest, PausingAndTheTimeScaleHoldTheRightTimers) {
  Timer::Start(1, Note("paused")).SetId("held");
  RunFrames(30);
  EXPECT_EQ(Timer::Pause("held"), 1);
  RunSeconds(2);
  Timer::Resume("held");
  RunFrames(29);

  // The paused timer has run 30 + 29 frames and needs one more. At scale zero it must not advance,
  // while the timer started with true follows real time and fires.
  Time::SetScale(0);
  Timer::Start(1, Note("real "), {}, true);
  RunSeconds(2);
  EXPECT_EQ(m_fired, "real ");
  Time::SetScale(1);
  RunFrames();
  EXPECT_EQ(m_fired, "real paused");
}

TEST_F(TimerTest, IdsMatchByContentOrIdentityAndCountUntilTheNextFrame) {
  const auto& owner = Scenes::NewObject("Owner").Add<Owner>();
  StartTimer(&owner, 1, Note("a"));
  // The id is put together at run time, so it can match "Tick" only by content. Setting an id also
  // replaces the owner as the key, which is why killing by owner finds just the first timer.
  StartTimer(&owner, 1, Note("b")).SetId(std::string("Ti") + "ck");
  StartTimer(&owner, 1, Note("c")).SetId("Tick");
  StartTimer(&owner, 1, Note("d")).SetId("Tock").SetId({});

  EXPECT_EQ(Timer::Kill(&owner), 1);
  EXPECT_EQ(Timer::Kill("Tick"), 2);
  // Killed timers are still counted until a frame has removed them, hence the same answer twice.
  EXPECT_EQ(Timer::Kill("Tick"), 2);
  EXPECT_EQ(Timer::Kill(""), 0);
  RunFrames();
  EXPECT_EQ(Timer::Kill("Tick"), 0);
  RunSeconds(1);
  EXPECT_EQ(m_fired, "d");
}

TEST_F(TimerTest, ItOutlivesItsOwnersDeactivationButNotItsDestruction) {
  const auto& owner = Scenes::NewObject("Owner").Add<Owner>();
  StartTimer(&owner, 0, Note("x")).SetLoops(-1);
  const Handle<Timer> waiting = StartTimer(&owner, 100, Note("late"));
  owner.Object().SetActive(false);
  owner.Object().Destroy();
  RunFrames(2);
  // The endless timer fires once in the first frame although its owner is inactive, then stops
  // because the owner has been destroyed.
  EXPECT_EQ(m_fired, "x");
  EXPECT_FALSE(waiting);
}

TEST_F(TimerTest, ATimerStartedByTheLastOneWaitsAFrame) {
  // The middle timer is started while "a" is still to come, so it runs in the same frame. By then
  // it is the last, so the one it starts waits for the second frame.
  Timer::Start(0, [this] { Timer::Start(0, [this] { Timer::Start(0, Note("c")); }); });
  Timer::Start(0, Note("a"));
  RunFrames();
  EXPECT_EQ(m_fired, "a");
  RunFrames();
  EXPECT_EQ(m_fired, "ac");
}

TEST_F(TimerTest, AThrowingCallbackCountsItsPeriodAndStarvesNobody) {
  Timer::Start(0, [] { throw std::runtime_error("broken"); });
  Timer::Start(0, Note("x"));
  // Three frames bring only one error: the failed call used up the timer's single period.
  RunFrames(3);
  EXPECT_EQ(m_fired, "x");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(TimerTest, ItMayKillItselfOrClearTheServiceFromItsCallback) {
  // Kill counts the running timer itself, so "1" is noted, and despite endless loops it does not
  // fire again.
  Timer::Start(0, [this] { m_fired += std::to_string(Timer::Kill("self")); }).SetId("self").SetLoops(-1);
  RunFrames(3);
  Timer::Start(0, &Timer::Clear);
  Timer::Start(0, Note("forgotten"));
  RunFrames(3);
  Timer::Start(0, Note("x"));
  RunFrames();
  EXPECT_EQ(m_fired, "1x");
}

TEST_F(TimerTest, CompletingAndChangingTheDurationTakeEffectEarly) {
  Timer::Start(10, Note("a")).SetLoops(3).SetId("all");
  Timer::Start(10, Note("b")).SetId("all");
  Timer::Start(10, Note("endless")).SetLoops(-1).SetId("all");
  // All three timers are counted, but the endless one does not fire. The first fires its three
  // loops at once, giving "aaab".
  EXPECT_EQ(Timer::Complete("all", true), 3);
  // A negative value shortens the duration: 10 - 9 leaves 1 second.
  EXPECT_EQ(Timer::Start(10, Note("c")).SetDuration(-9).RemainingTime(), 1);
  RunSeconds(1);
  EXPECT_EQ(m_fired, "aaabc");
}

TEST_F(TimerTest, ARestartTakesAFinishedTimerOutOfThePool) {
  Timer::Start(0, Note("a")).SetId("again");
  RunFrames();
  // The finished timer leaves the pool again, so the next Start must not be given the same object.
  EXPECT_EQ(Timer::Restart("again"), 1);
  Timer::Start(0, Note("b"));
  RunFrames();
  EXPECT_EQ(m_fired, "aab");
}

TEST_F(TimerTest, OrderAndIdsSurviveThousandsComingAndGoing) {
  constexpr int kCount = 6000;
  List<int> fired;
  for (int i = 0; i < kCount; ++i) Timer::Start(1, [&fired, i] { fired.push_back(i); }).SetId(std::to_string(i));
  List<int> spared;
  for (int i = 0; i < kCount; ++i) {
    if (i % 7 == 0) {
      spared.push_back(i);
    } else {
      EXPECT_EQ(Timer::Kill(std::to_string(i)), 1);
    }
    // Frames run between the kills, so removals mix with timers still in place. They take far less
    // than the one-second duration, so no timer fires before the loop ends.
    if (i % 500 == 0) RunFrames();
  }
  RunSeconds(1);
  EXPECT_EQ(fired, spared);
}

}  // namespace
