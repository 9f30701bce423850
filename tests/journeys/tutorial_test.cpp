/*
 * Takes a player through the short tutorial of a first run and the long guide that an event
 * starts, and checks what is shown, paused and reported on the way. A first run begins with the
 * player's snake alone, which glides and then stands still while the hints are up; ending or
 * skipping the tutorial turns this into an ordinary endless match. The tests that end a tutorial
 * check that state with ExpectEndlessMatch().
 */
#include "arena/match/snake_manager.h"
#include "arena/player/snake_player.h"
#include "engine/app/screen.h"
#include "engine/scene/rect_transform.h"
#include "framework/events/events.h"
#include "support/game_test.h"

using testing::Contains;
using testing::IsSupersetOf;

namespace {

class TutorialTest : public GameTest {
 protected:
  // Looks up the instance on each call, so it stays right after a relaunch; a reference kept
  // across one might not.
  static SnakeManager& Match() { return *SnakeManager::Instance(); }
  static Vec2 Head() { return Match().m_snakePlayer->m_headParent->Position(); }

  static void ExpectEndlessMatch() {
    EXPECT_FALSE(IsShown("Tutorial"));
    EXPECT_TRUE(IsShown("Match/Exit") && IsShown("Controls/Joystick"));
    EXPECT_TRUE(Match().m_isGaming && !Match().m_isGamePause);
    EXPECT_EQ(Match().m_currentGameModeID, GameConsts::GameModeInfinityID);
    // Rivals tell the real match from the tutorial's, which has none.
    EXPECT_FALSE(Match().Rivals().empty());
  }
};

TEST_F(TutorialTest, ANewPlayerGlidesWaitsPlaysAndIsThenWelcomed) {
  LaunchFirstRun();
  EXPECT_FALSE(IsShown("Pages/Home") || IsShown("Tutorial"));
  EXPECT_TRUE(Match().Rivals().empty());
  const Vec2 start = Head();
  WaitUntilShown("Tutorial", 2);
  const Vec2 stop = Head();
  // The snake glides to the right, by more than one unit and without drifting up or down, and then
  // has to stand exactly still for a second.
  EXPECT_GT(stop.x, start.x + 1);
  EXPECT_NEAR(stop.y, start.y, 0.01);
  Wait(1);
  EXPECT_EQ(Head(), stop);
  EXPECT_THAT(TakeReports(), Contains("Newbie_1Start"));

  Tap("Tutorial/Continue");
  ExpectEndlessMatch();
  Tap("Match/Exit");
  Tap("Quit");
  Tap("Welcome/Frame/Actions/Start");
  Tap("Home/Play");
  EXPECT_TRUE(IsShown("Pages/Modes"));
}

// The dash hint's hand reached below the bottom edge.
TEST_F(TutorialTest, ItsHintsStayOnTheScreenAtEveryShape) {
  LaunchFirstRun();
  WaitUntilShown("Tutorial");
  for (const Vec2 pixels : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2520, 1080}}) {
    SCOPED_TRACE(pixels.x);
    Screen::SetPixelSize(pixels);
    // Taken anew for each shape, since the screen's size in units depends on it.
    const Bounds screen{Vec2(0), Screen::Size()};
    // Through a whole breath of the pulsing hand, and a swing of the steering one.
    for (int step = 0; step < 16; ++step) {
      // Sixteen steps of 0.1 seconds watch the hands for 1.6 seconds at each shape; a single look
      // could miss the furthest point of their movement.
      Wait(0.1);
      for (const char* hint : {"Tutorial/Dash/Hand", "Tutorial/Steering/Knob/Hand", "Tutorial/Tip"}) {
        const Bounds bounds = ActiveObjectAt(hint).Rect().WorldBounds();
        EXPECT_TRUE(screen.Contains(bounds.min) && screen.Contains(bounds.max)) << hint << " after " << step;
      }
    }
  }
}

TEST_F(TutorialTest, ItComesBackUntilItIsEndedAndASkipEndsIt) {
  LaunchFirstRun();
  WaitUntilShown("Tutorial");
  Relaunch();
  WaitUntilShown("Tutorial");
  Game().Tap("Tutorial/Skip");
  ExpectEndlessMatch();
  EXPECT_THAT(TakeReports(), Contains("Newbie_1Skip"));

  // The skip has to be stored at once, as the game is killed right after it. The three seconds
  // then outlast the two within which a first run shows its tutorial.
  Game().KillAndRelaunch();
  Game().WaitUntilReady();
  Wait(3);
  EXPECT_TRUE(IsShown("Pages/Home"));
  EXPECT_FALSE(IsShown("Tutorial"));
}

TEST_F(TutorialTest, TheLongGuideGoesThroughItsThreeSteps) {
  Launch();
  // Sets up a match with the player's snake alone, as the guide expects, before the event starts
  // its first step.
  Match().InitPlayerOnly();
  Raise(EEventType::Logic_Tutorial_MoveJoystick);
  EXPECT_TRUE(IsShown("Tutorial/Steering") && !IsShown("Tutorial/Minimap"));

  Tap("Tutorial/Continue");
  // Four seconds of unpaused play lie between the first step and the minimap's.
  Wait(4);
  EXPECT_FALSE(IsShown("Tutorial") || Match().m_isGamePause);
  WaitUntilShown("Tutorial/Minimap", 1);
  EXPECT_TRUE(Match().m_isGamePause && !IsShown("Tutorial/Steering"));

  Tap("Tutorial/Continue");
  EXPECT_TRUE(IsShown("Tutorial") && !IsShown("Tutorial/Minimap"));
  Tap("Tutorial/Continue");
  ExpectEndlessMatch();
  EXPECT_THAT(TakeReports(), IsSupersetOf({"Newbie_1Start", "Newbie_2Start"}));
}

}  // namespace
