/*
 * Steps the engine through whole frames and checks where tweens have moved an object and which
 * callbacks have fired. `Slide` starts a linear move along one axis, so the expected position is
 * simple proportion, and `Noting` builds callbacks that append to `m_notes`. Later tests cover
 * callbacks that change the running tweens, death of targets and owners, and sequences. The last
 * test needs no engine and samples the easing curves directly.
 */
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

class TweenTest : public EngineTest {
 protected:
  Tween& Slide(float to, float seconds, Axis axis = Axis::X) {
    return TweenLocalPosition(m_object, axis, to, seconds).SetEase(Ease::Linear);
  }
  float X() const { return m_object.LocalPosition().x; }
  Action Noting(const char* note) {
    return [this, note] { m_notes.push_back(note); };
  }

  SceneObject& m_object = Scenes::NewObject("Target");
  SceneObject* m_owner = &Scenes::NewObject("Owner");
  List<std::string> m_notes;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsOnTimeEvenWhenInactive) {
  m_object.SetActive(false);
  const Handle<Tween> tween =
      Slide(20, 1).SetDelay(0.5F).OnStart(m_owner, Noting("start")).OnComplete(m_owner, Noting("end"));
  RunFrames(29);
  EXPECT_THAT(m_notes, IsEmpty());
  // The move comes before the delay of 30 frames is over, so it sets the start. After 60 frames
  // the tween is 0.5 s in, half way from 10 to 20.
  m_object.SetLocalPosition({10, 0});
  RunFrames(31);
  EXPECT_NEAR(X(), 15, 1e-3);
  RunFrames(30);
  EXPECT_EQ(X(), 20);
  EXPECT_THAT(m_notes, ElementsAre("start", "end"));
  // A finished tween is freed, which empties the handle.
  EXPECT_FALSE(tween);
}

TEST_F(TweenTest, AYoyoComesBackAndAnEndlessLoopCannotBeCompleted) {
  Slide(10, 1).SetLoops(2, LoopType::Yoyo).OnComplete(m_owner, Noting("back"));
  RunSeconds(1.25);
  // A quarter of the way back from 10 leaves 7.5.
  EXPECT_NEAR(X(), 7.5, 1e-3);
  RunSeconds(0.75);
  EXPECT_EQ(X(), 0);

  Slide(10, 1).SetLoops(-1).SetId("spin").OnComplete(m_owner, Noting("never"));
  // This has no effect on an endless tween: after 3.25 s it is a quarter into its fourth pass, at
  // 2.5. Killing it later does not call its completion callback.
  CompleteTweens("spin");
  RunSeconds(3.25);
  EXPECT_NEAR(X(), 2.5, 1e-2);
  EXPECT_EQ(KillTweens("spin"), 1);
  EXPECT_THAT(m_notes, ElementsAre("back"));
}

TEST_F(TweenTest, TurnsPastAFullCircleAndFollowsAPathAtAnEvenSpeed) {
  TweenRotationBy(m_object, 900, 1).SetEase(Ease::Linear);
  TweenPath(m_object, {{1, 0}, {1, 0}, {1, 3}}, 1).SetEase(Ease::Linear);
  // Half of 900 degrees is 450, which reads as 90. The path is 1 + 0 + 3 = 4 long from the origin,
  // so half of it ends 1 up the last leg. The repeated point adds a leg of no length, which must
  // not disturb the speed.
  RunSeconds(0.5);
  EXPECT_NEAR(m_object.Rotation(), 90, 0.01);
  EXPECT_LT(Distance(m_object.Position(), {1, 1}), 1e-3);
}

TEST_F(TweenTest, CallbacksMayKillCompleteAndStartTweens) {
  Slide(99, 1).SetId("first").OnComplete(m_owner, Noting("killed")).OnStart(m_owner, [] { KillTweens("first"); });
  RunFrames();
  EXPECT_EQ(X(), 0);

  // The tween completes itself while it is starting. By the time its completion callback runs it
  // no longer counts as running, so the inner call finds 0 and the callback fires once. The 50 new
  // tweens make the set of tweens grow while it is being stepped.
  Slide(5, 1).OnStart(m_owner, [&] { CompleteTweens(m_object); }).OnComplete(m_owner, [&] {
    m_notes.push_back("completed");
    EXPECT_EQ(CompleteTweens(m_object), 0);
    for (int i = 0; i < 50; ++i) Slide(8, 0.5F);
  });
  RunFrames();
  // Exactly 5 shows that the tweens started in the callback do not move the object within that
  // same frame.
  EXPECT_EQ(X(), 5);
  RunSeconds(2);
  EXPECT_EQ(X(), 8);
  EXPECT_THAT(m_notes, ElementsAre("completed"));
}

TEST_F(TweenTest, EndsWithItsTargetAndSkipsTheCallbackOfADeadOwner) {
  SceneObject& other = Scenes::NewObject("Other");
  // The first step destroys the sequence's own target, so neither the slide nor the completion
  // callback follows, although the callback's owner is alive. The scale below is the reverse case:
  // its target lives and reaches 2, and only the callback of the dead owner is dropped.
  NewSequence(m_object)
      .AppendCallback(&m_object, [&] { m_object.Destroy(); })
      .Append(Slide(1, 0.5F))
      .OnComplete(&other, Noting("dead target"));
  TweenScale(other, 2, 0.5F).OnComplete(m_owner, Noting("dead owner"));
  m_owner->Destroy();
  RunSeconds(1);
  EXPECT_EQ(other.LocalScale(), Vec2(2));
  EXPECT_THAT(m_notes, IsEmpty());
}

TEST_F(TweenTest, KillingWithinAnObjectReachesItsDescendantsAndNothingElse) {
  SceneObject& child = m_object.AddChild("Child");
  SceneObject& grandchild = child.AddChild("Grandchild");
  SceneObject& leaf = m_object.AddChild("Leaf");
  for (SceneObject* target : {&m_object, &child, &grandchild, &leaf, m_owner}) TweenScale(*target, 2, 1);
  TweenWait(child, 1);

  EXPECT_EQ(KillTweensWithin(leaf), 1);
  // Three are the child's scale and wait and the grandchild's scale. That leaves 0 for the
  // grandchild and 1 for the root object, whose leaf was dealt with first.
  EXPECT_EQ(KillTweensWithin(child), 3);
  EXPECT_EQ(KillTweensWithin(grandchild), 0);
  EXPECT_EQ(KillTweensWithin(m_object), 1);
  RunSeconds(1);
  EXPECT_EQ(m_owner->LocalScale(), Vec2(2));
  EXPECT_EQ(leaf.LocalScale(), Vec2(1));
}

TEST_F(TweenTest, ASequencePlaysItsStepsInTimeOrderEvenWhenCompletedAtOnce) {
  for (const bool atOnce : {false, true}) {
    m_object.SetLocalPosition({0, 0});
    m_notes.clear();
    Sequence& sequence = NewSequence(m_object);
    // The step at 1 s is added before the one at 0 s, yet must start from the 10 where that one
    // ends. So at 1.5 s X is half way from 10 to 20. `Join` starts along with the step inserted
    // last, and the interval goes after the latest end, 2 + 1 = 3 s.
    sequence.Insert(1, Slide(20, 1)).InsertCallback(1.5F, m_owner, Noting("second"));
    sequence.Insert(0, Slide(10, 1)).Join(Slide(4, 0.5F, Axis::Y).OnComplete(m_owner, Noting("first")));
    sequence.AppendInterval(1).OnComplete(m_owner, Noting("end"));
    EXPECT_EQ(sequence.TotalDuration(), 3);
    if (atOnce) {
      sequence.Complete();
    } else {
      RunSeconds(1.5);
      EXPECT_NEAR(X(), 15, 1e-2);
      RunSeconds(1.5);
    }
    EXPECT_EQ(m_object.LocalPosition(), Vec2(20, 4));
    EXPECT_THAT(m_notes, ElementsAre("first", "second", "end"));
  }
}

TEST_F(TweenTest, ASequenceKilledByItsOwnStepGoesNoFurther) {
  Sequence& sequence = NewSequence(m_object);
  // Both callbacks fall at time 0, so the kill must take effect between two steps of the same
  // moment.
  sequence.AppendCallback(m_owner, [&] { sequence.Kill(); }).AppendCallback(m_owner, Noting("same moment"));
  sequence.Append(Slide(1, 0.1F)).OnComplete(m_owner, Noting("end"));
  RunSeconds(1);
  EXPECT_EQ(X(), 0);
  EXPECT_THAT(m_notes, IsEmpty());
}

TEST_F(TweenTest, EachPassOfALoopingSequenceLooksLikeTheFirst) {
  Sequence& inner = NewSequence(m_object).Append(Slide(10, 0.5F)).AppendCallback(m_owner, Noting("inner"));
  NewSequence(m_object).Append(inner).Append(Slide(4, 0.5F, Axis::Y)).SetLoops(3);
  RunSeconds(1.25);
  // At 1.25 s the second pass is half way through its first slide, with X restarted from 0 and Y
  // put back to 0.
  EXPECT_LT(Distance(m_object.LocalPosition(), {5, 0}), 1e-2);
  RunSeconds(2);
  EXPECT_EQ(m_object.LocalPosition(), Vec2(10, 4));
  EXPECT_THAT(m_notes, ElementsAre("inner", "inner", "inner"));
}

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
  // The loop covers the values up to `InOutBounce`, so a curve added after it would not be tested.
  for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
    float last = 0;
    for (int i = 0; i <= 10'000; ++i) {
      const float value = Eased(static_cast<Ease>(ease), static_cast<float>(i) / 10'000);
      // Neighbouring samples may differ by 0.02 at most. As `last` begins at 0, the first sample
      // also proves the curve's start.
      ASSERT_NEAR(value, last, 0.02) << "ease " << ease << " at " << i;
      last = value;
    }
    EXPECT_EQ(last, 1);
  }
}
