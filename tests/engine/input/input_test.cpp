/*
 * Feeds raw key and finger events between frames and checks what the game then sees. Events take
 * effect when the next frame begins, and the marks for having gone down or up last for that one
 * frame.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

using InputTest = EngineTest;

TEST_F(InputTest, APressShorterThanAFrameIsSeenInTheNextFrameOnly) {
  EXPECT_TRUE(Input::FeedKey("Q", true));
  EXPECT_TRUE(Input::FeedKey("q", false));
  EXPECT_TRUE(Input::FeedKey("7", true));
  EXPECT_FALSE(Input::FeedKey("Hyper", true));
  EXPECT_FALSE(Input::IsKeyDown(Key::Digit7));

  RunFrames();
  // Both changes came between two frames, so the key is reported as pressed and released though no
  // frame finds it down.
  EXPECT_TRUE(Input::KeyWentDown(Key::Q) && Input::KeyWentUp(Key::Q) && !Input::IsKeyDown(Key::Q));

  Input::FeedKey("7", true);  // A repeat.
  RunFrames();
  EXPECT_FALSE(Input::KeyWentDown(Key::Q) || Input::KeyWentUp(Key::Q) || Input::KeyWentDown(Key::Digit7));
  EXPECT_TRUE(Input::IsKeyDown(Key::Digit7));
}

TEST_F(InputTest, ThePrimaryPointerStaysWithTheFirstFinger) {
  Input::FeedFingerDown(7, {10, 10});
  Input::FeedFingerDown(3, {500, 500});
  Input::FeedFingerMove(3, {600, 600});
  RunFrames();
  EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
  EXPECT_EQ(Input::Fingers().size(), 2U);

  // Finger 3 is still on the screen, but it does not inherit the role: the pointer goes up and
  // stays where finger 7 left it.
  Input::FeedFingerUp(7);
  Input::FeedFingerMove(3, {700, 700});
  RunFrames();
  EXPECT_TRUE(Input::PointerWentUp() && !Input::IsPointerDown());
  EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
}

TEST_F(InputTest, ASuspendedGameSeesNothingAndThenTheRelease) {
  Input::FeedKey("Space", true);
  Input::FeedFingerDown(0, {10, 10});
  RunFrames();

  App::Suspend();
  Input::FeedKey("W", true);
  RunFrames(2);
  EXPECT_FALSE(Input::IsKeyDown(Key::Space) || Input::IsKeyDown(Key::W) || Input::IsPointerDown());

  App::Resume();
  RunFrames();
  EXPECT_TRUE(Input::KeyWentUp(Key::Space) && Input::PointerWentUp());
  // W is still held, yet a press made during the suspension is not delivered later.
  EXPECT_FALSE(Input::IsKeyDown(Key::W));
}

TEST_F(InputTest, ThePressThatSuspendedTheGameIsNotSeenAgainWhenItResumes) {
  Input::FeedKey("Escape", true);
  Input::FeedFingerDown(0, {10, 10});
  RunFrames();
  App::Suspend();
  RunFrames();

  App::Resume();
  // No frame has run since Resume, so the marks of the press must be gone already.
  EXPECT_FALSE(Input::KeyWentDown(Key::Escape));
  EXPECT_FALSE(Input::PointerWentDown());
}
