/*
 * Steps the app by chosen spans of time and reads the probes' call log to see which callbacks ran,
 * how often and in what order. The clocks are checked beside it, since scaled time, real time and
 * the wall clock stop under different conditions.
 */
#include "engine/app/time.h"
#include "engine/scene/probe.h"
#include "engine/tween/tweens.h"

using testing::Contains;
using testing::ElementsAre;

class LoopTest : public ProbeTest {
 protected:
  int FixedStepsOfFrame(double seconds) {
    m_app->Step(seconds);
    return static_cast<int>(std::ranges::count(TakeCalls(), "A.Fixed"));
  }
};

TEST_F(LoopTest, EachFrameOfAWobblingDisplayRunsExactlyOneFixedStep) {
  AddProbe("A");
  // The fixed step is 1/60 second, so about 0.0082 stays owed. The wobble sums to zero every seven
  // frames and dips by at most 0.003 on the way, so the debt never reaches zero or a whole step.
  FixedStepsOfFrame(0.0249);  // Leaves half a step owed.
  for (int frame = 0; frame < 20'000; ++frame) {
    ASSERT_EQ(FixedStepsOfFrame(1.0 / 60 + (frame % 7 - 3) * 0.0005), 1) << "frame " << frame;
  }
}

TEST_F(LoopTest, FixedStepsFollowTheTimeScaleAndAStallIsCutShort) {
  AddProbe("A");
  // Five seconds would be 300 steps; the frame makes up only a tenth of a second, while real time
  // counts in full.
  EXPECT_EQ(FixedStepsOfFrame(5), 6);
  EXPECT_DOUBLE_EQ(Time::RealTime(), 5);

  Time::SetScale(0.5F);
  EXPECT_EQ(FixedStepsOfFrame(1.0 / 60), 0);
  EXPECT_EQ(FixedStepsOfFrame(1.0 / 60), 1);
  Time::SetScale(0);
  EXPECT_EQ(FixedStepsOfFrame(1), 0);
}

TEST_F(LoopTest, SuspensionNestsAndFreezesAllButTheMarkedComponents) {
  SceneObject& game = AddProbe("Game").Object();
  AddProbe("Modal").RunWhileSuspended();
  RunFrames();
  TweenLocalPosition(game, Vec2(1), 0);
  const double frozenAt = Time::Now();

  App::Suspend();
  App::Suspend();
  // Two suspensions and one resume leave the game suspended.
  App::Resume();
  TakeCalls();
  RunFrames();
  EXPECT_THAT(TakeCalls(), ElementsAre("Modal.Update", "Modal.Late"));
  RunSeconds(3);
  EXPECT_EQ(Time::Now(), frozenAt);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(game.LocalPosition(), Vec2(0));

  App::Resume();
  RunFrames();
  // The three frozen seconds are not made up for afterwards.
  EXPECT_THAT(m_calls, Contains("Game.Fixed").Times(1));
  EXPECT_EQ(game.LocalPosition(), Vec2(1));
}

TEST_F(LoopTest, PausedAndQuitAppsRunNoFramesButTheWallClockGoesOn) {
  AddProbe("A");
  TakeCalls();
  const DateTime start = DateTime::Now();
  m_app->SetPaused(true);
  m_app->SetPaused(true);
  m_app->Step(60);
  m_app->SetPaused(false);
  m_app->Quit();
  m_app->Quit();
  RunFrames();
  EXPECT_THAT(TakeCalls(), ElementsAre("A.Pause", "A.Resume", "A.Quit"));
  EXPECT_EQ((DateTime::Now() - start).TotalSeconds(), 60);
}
