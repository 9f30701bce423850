/*
 * Follows components from waking to destruction by the log that probes write, each entry being the
 * object's name and the callback. Most tests compare the whole log, so an extra, missing or
 * misplaced call fails. Changes are made between frames, inside builders and from within
 * callbacks, because the order of calls is easiest to upset there. Destroying is put off to the
 * end of the frame, which many of these expectations rest on.
 */
#include <stdexcept>

#include "engine/scene/probe.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using LifeCycleTest = ProbeTest;

TEST_F(LifeCycleTest, NothingWakesUntilTheBuilderReturnsAndThenAllRunsInTreeOrder) {
  SceneObject& root = Scenes::Active().AddChild("Root", [&](SceneObject& built) {
    SceneObject& first = built.AddChild("First");
    // Made before A, yet it wakes after it: First stands earlier in the tree than B does, and that
    // order decides, not the order of making. The end of the nested builder wakes nothing either.
    AddProbe(built, "B");
    first.AddChild("A", [&](SceneObject& nested) { nested.Add<Probe>(m_calls); });
    EXPECT_THAT(m_calls, IsEmpty());
  });
  EXPECT_THAT(TakeCalls(), ElementsAre("A.Awake", "A.Enable", "B.Awake", "B.Enable"));

  root.Destroy();
  // The root was destroyed before its first frame and still gets that frame in full. The second
  // frame adds nothing to the log.
  RunFrames(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("A.Start", "B.Start", "A.Fixed", "B.Fixed", "A.Update", "B.Update", "A.Late",
                                       "B.Late", "A.Disable", "B.Disable", "A.Destroy", "B.Destroy"));
}

TEST_F(LifeCycleTest, AFailedBuilderLeavesNothingBehind) {
  const Builder failing = [&](SceneObject& built) {
    AddProbe(built, "A");
    throw std::runtime_error("no such row");
  };
  EXPECT_THROW(Scenes::Active().AddChild("Root", failing), std::runtime_error);
  RunFrames();
  // The probe had been added but never woken, so it must not report being disabled or destroyed
  // either.
  EXPECT_THAT(m_calls, IsEmpty());
  EXPECT_EQ(Scenes::Active().ChildCount(), 0);
}

TEST_F(LifeCycleTest, AWithheldObjectStaysAsleepWithAllBelowItWhoeverShowsIt) {
  SceneObject& cell = AddProbe("Cell").Object();
  AddProbe(AddProbe(cell, "Child").Object(), "Grandchild");
  RunFrames();
  TakeCalls();

  cell.Withhold();
  // Neither the object's own flag nor its child's can lift the withholding, so the log holds only
  // the three calls that put them to sleep, from the top down.
  cell.SetActive(true);
  cell.Child(0).SetActive(true);
  RunFrames();
  EXPECT_THAT(TakeCalls(), ElementsAre("Cell.Disable", "Child.Disable", "Grandchild.Disable"));
  EXPECT_TRUE(cell.IsActive()) << "its own flag is kept, for what reads it";
  EXPECT_FALSE(cell.Child(0).IsActiveInHierarchy());
}

TEST_F(LifeCycleTest, AnObjectActivatedMidFrameWakesAtOnceAndStartsOnceBeforeItsFirstUpdate) {
  SceneObject& holder = Scenes::NewObject("Holder");
  holder.SetActive(false);
  AddProbe(holder, "B");
  AddProbe("A").onUpdate = [&] { holder.SetActive(true); };
  RunFrames();
  // B is shown during the updates before it has started, so it gets Start and Late in this frame
  // but no Update yet.
  EXPECT_THAT(TakeCalls(), ElementsAre("A.Awake", "A.Enable", "A.Start", "A.Fixed", "A.Update", "B.Awake", "B.Enable",
                                       "B.Start", "A.Late", "B.Late"));

  holder.SetActive(false);
  RunFrames();
  // This time B has started already, so it joins the updates of the same frame, with no second
  // Awake or Start.
  EXPECT_THAT(TakeCalls(), ElementsAre("B.Disable", "A.Fixed", "A.Update", "B.Enable", "B.Update", "A.Late", "B.Late"));
}

TEST_F(LifeCycleTest, AComponentThatHidesItsObjectWhileWakingStartsOnlyWhenShown) {
  SceneObject& panel = Scenes::Active().AddChild("Panel", [&](SceneObject& built) {
    // Hiding itself inside Awake holds back its own Enable and the waking of its child, until
    // SetActive(true) takes up both at once.
    built.Add<Probe>(m_calls).onAwake = [&built] { built.SetActive(false); };
    AddProbe(built, "Child");
  });
  RunFrames();
  EXPECT_THAT(TakeCalls(), ElementsAre("Panel.Awake"));

  panel.SetActive(true);
  EXPECT_THAT(TakeCalls(), ElementsAre("Panel.Enable", "Child.Awake", "Child.Enable"));
  RunFrames();
  EXPECT_THAT(m_calls, Contains("Panel.Start"));
}

TEST_F(LifeCycleTest, AnObjectMayDestroyItselfTwiceFromItsOwnCallback) {
  Probe& probe = AddProbe("A");
  const Handle<Probe> handle = probe;
  const Handle<Probe> friendOfA = AddProbe("B");
  // Destroying another object from this callback still works within the same frame, as the empty
  // handle shows below.
  probe.onDestroy = [&] { friendOfA->Object().Destroy(); };
  probe.onUpdate = [&] {
    probe.Object().Destroy();
    probe.Object().Destroy();
  };
  RunFrames();
  EXPECT_THAT(m_calls, Contains("A.Late"));
  EXPECT_THAT(m_calls, Contains("A.Destroy").Times(1));
  EXPECT_FALSE(friendOfA);

  AddProbe("Heir");  // Takes over the freed slots.
  // A handle tells the old object from whatever now sits in its slot, so it stays empty, and using
  // it throws.
  EXPECT_FALSE(handle);
  EXPECT_THROW(handle->Object(), std::logic_error);
}

TEST_F(LifeCycleTest, AChildRescuedFromADyingParentIsNotDestroyed) {
  Probe& parent = AddProbe("Parent");
  const Handle<Probe> child = AddProbe(parent.Object(), "Child");
  // The parent's callback runs before its children are destroyed, so moving the child away at that
  // moment saves it.
  parent.onDestroy = [&] { child->Object().SetParent(Scenes::Active()); };
  parent.Object().Destroy();
  RunFrames();
  EXPECT_TRUE(child->IsRunning());
  EXPECT_THAT(m_calls, Contains("Child.Destroy").Times(0));
}

TEST_F(LifeCycleTest, AnErrorEndsOneCallbackOnly) {
  // Reading the front of an empty list throws. The error is reported once in each of the two
  // frames, and B still gets both of its updates.
  AddProbe("A").onUpdate = [] { List<int>().front(); };
  AddProbe("B");
  RunFrames(2);
  EXPECT_THAT(m_calls, Contains("B.Update").Times(2));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Index 0"), HasSubstr("Index 0")));
}

TEST_F(LifeCycleTest, ReparentingKeepsTheWorldPlaceOrTheLocalOneAndFollowsTheNewParentsActivity) {
  SceneObject& turned = Scenes::NewObject("Turned");
  turned.SetLocalPosition({10, 0});
  turned.SetLocalRotation(90);
  turned.SetLocalScale(2);
  turned.SetActive(false);
  Probe& probe = AddProbe("A");
  SceneObject& object = probe.Object();
  object.SetLocalPosition({10, 4});

  object.SetParent(turned);
  EXPECT_FALSE(probe.IsRunning());
  // From (10, 0) to (10, 4) is (0, 4); turned back by 90 degrees that is (4, 0), and halved for
  // the scale it is (2, 0).
  EXPECT_LT(Distance(object.LocalPosition(), {2, 0}), 1e-4);
  EXPECT_NEAR(object.Rotation(), 0, 1e-3);
  EXPECT_EQ(object.WorldScale(), Vec2(1));
  // The object is now below Turned, so this would close a ring in the tree.
  EXPECT_THROW(turned.SetParent(object), std::logic_error);

  object.SetParent(Scenes::Active(), Keep::LocalPlace);
  EXPECT_TRUE(probe.IsRunning());
  // The local numbers are kept this time, so (2, 0) and -90 degrees now count from the unturned
  // scene.
  EXPECT_LT(Distance(object.Position(), {2, 0}), 1e-4);
  EXPECT_NEAR(object.Rotation(), -90, 1e-3);
}

TEST_F(LifeCycleTest, AHeldSceneIsBuiltOnlyOnceAllowedAndKeptObjectsOutliveIt) {
  Scenes::Register("Level", [&](SceneObject& root) {
    AddProbe(root, "A");
    AddProbe(root.AddChild("Managers"), "Manager");
  });
  EXPECT_THROW(Scenes::LoadAsync("Nowhere"), std::out_of_range);
  const auto load = Scenes::LoadAsync("Level");
  // Set before any frame runs; progress then waits at 0.9 and the builder is not called.
  load->allowSceneActivation = false;
  RunFrames(10);
  EXPECT_EQ(load->progress, 0.9F);
  EXPECT_FALSE(load->isDone);
  EXPECT_THAT(m_calls, IsEmpty());

  load->allowSceneActivation = true;
  RunFrames();
  ASSERT_TRUE(load->isDone);
  EXPECT_THAT(m_calls, Contains("A.Update"));

  Scenes::KeepAcrossLoads(*Scenes::FindObject("Manager"));
  const auto unload = Scenes::UnloadAsync("Level");
  RunFrames();
  EXPECT_TRUE(unload->isDone);
  EXPECT_EQ(Scenes::FindObject("A"), nullptr);
  // Keeping a nested object takes its whole top-level branch along, so Managers is still above it.
  // The move does not switch it off even for a moment.
  EXPECT_EQ(Scenes::FindObject("Manager")->Path(), "Kept/Managers/Manager");
  EXPECT_THAT(m_calls, Contains("Manager.Disable").Times(0));
}
