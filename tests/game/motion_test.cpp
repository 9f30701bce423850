/*
 * Records the seconds passed to each pose and checks when a movement starts, ends and starts over.
 * The list begins with a pose at 0, made by the call itself before a frame has run.
 */
#include "scenes/theme/motion.h"
#include "engine/app/time.h"
#include "support/engine_test.h"

using MotionTest = EngineTest;

TEST_F(MotionTest, AMovementWithAnEndPosesPastItOnceAndRestsUntilItsObjectIsShownAgain) {
  SceneObject& decal = Scenes::Active().AddChild("Decal");
  List<float> poses;
  theme::AnimateFor(decal, 0.5F, [&poses](float seconds) { poses.push_back(seconds); });
  EXPECT_THAT(poses, testing::ElementsAre(0));

  // Four times the length of the movement, so poses after its end would be recorded.
  RunSeconds(2);
  ASSERT_GE(poses.Count(), 3);
  EXPECT_GE(poses.back(), 0.5F);
  // Only the last pose lies past the end.
  EXPECT_LT(poses[poses.Count() - 2], 0.5F);
  EXPECT_TRUE(std::ranges::is_sorted(poses));

  poses.clear();
  decal.SetActive(false);
  decal.SetActive(true);
  RunFrames();
  ASSERT_EQ(poses.Count(), 2);
  EXPECT_EQ(poses[0], 0);
  EXPECT_GT(poses[1], 0);
}

TEST_F(MotionTest, AnEndlessMovementPosesEveryFrameOnRealTime) {
  SceneObject& icon = Scenes::Active().AddChild("Icon");
  List<float> poses;
  theme::Animate(icon, [&poses](float seconds) { poses.push_back(seconds); });
  Time::SetScale(0);
  RunSeconds(3);
  // One pose from the call and 60 for each of the three seconds, although game time stands still.
  EXPECT_EQ(poses.Count(), 1 + 3 * 60);
  EXPECT_NEAR(poses.back(), 3, 1e-3);
}
