/*
 * Tests the automatic player at two levels. PilotTest feeds hand-made outlooks to the steering
 * function and follows the resulting path with a small simulation, without the game. BotTest
 * switches the bot on in the running game and watches the fingers it puts down and how the match
 * goes.
 */
#include "arena/match/snake_manager.h"
#include "arena/player/snake_player.h"
#include "driver/arena_view.h"
#include "driver/pilot.h"
#include "engine/input/input.h"
#include "framework/events/events.h"
#include "support/game_test.h"

namespace {

/// Flies the pilot for ten seconds through an outlook that stands still, and gives the places it passed.
List<Vec2> Fly(Outlook outlook) {
  List<Vec2> way;
  float target = 0;
  for (int frame = 0; frame < 600; ++frame) {
    // A new heading is chosen every sixth frame, ten times a second, and the turn towards it goes
    // on in between.
    if (frame % 6 == 0) target = ChooseHeading(outlook);
    // The remainder picks the shorter way round. From -170 to 170 the difference of 340 becomes
    // -20, so the turn is -6 in this frame and not +6.
    outlook.heading += std::clamp(std::remainder(target - outlook.heading, 360.F), -6.F, 6.F);
    way.push_back(outlook.head.center += Direction(outlook.heading) * outlook.speed / 60.F);
  }
  return way;
}

float NearestPass(const List<Vec2>& way, Vec2 point) {
  return Distance(point, std::ranges::min(way, {}, [point](Vec2 place) { return Distance(place, point); }));
}

const Outlook kOpenField{.head = {{0, 0}, 0.2F}, .speed = 2.4F, .walls = Bounds::Around({0, 0}, {60, 60})};

}  // namespace

TEST(PilotTest, GoesRoundABodyToReachTheFoodBehindIt) {
  Outlook outlook = kOpenField;
  outlook.treats = {{{5, 0}}};
  // Five overlapping discs form a bar across the straight way to the food, reaching from -0.9 to
  // 0.9.
  for (int i = -2; i <= 2; ++i) outlook.hazards.push_back({{{2, 0.3F * static_cast<float>(i)}, 0.3F}});
  const List<Vec2> way = Fly(outlook);
  EXPECT_LT(NearestPass(way, {5, 0}), 0.5);
  // The head's radius of 0.2 plus the disc's 0.3 is 0.5, so anything above that is a pass without
  // contact.
  for (const Outlook::Hazard& hazard : outlook.hazards) EXPECT_GT(NearestPass(way, hazard.disc.center), 0.5);
}

TEST(PilotTest, IsNotLuredIntoAWallOrOutOfTheZone) {
  Outlook outlook = kOpenField;
  // A very tempting treat just behind the wall at 3. With its radius of 0.2 the head must keep its
  // center below 2.8.
  outlook.treats = {{{3.1F, 0}, 100}};
  outlook.walls.max.x = 3;
  for (const Vec2 place : Fly(outlook)) ASSERT_LT(place.x, 2.8);

  outlook.walls = kOpenField.walls;
  outlook.zone = {{-6, 0}, 9};
  // The start is 6 from the zone's center and inside it, but 10 from the next one's and outside,
  // so the pilot has to move early.
  outlook.nextZone = {{-10, 0}, 4};
  EXPECT_LT(Distance(Fly(outlook).back(), {-10, 0}), 4);
}

using BotTest = GameTest;

TEST_F(BotTest, PlaysThroughTheJoystickAndLiftsItsFingerWhenSwitchedOff) {
  Launch();
  Game().SetBot(true);
  Wait(1);
  EXPECT_TRUE(Input::Fingers().empty()) << "It must leave the hub alone";

  Raise(EEventType::Logic_UIStartMenu_StartInfinityPlay);
  const SnakePlayer& player = *FindMatch()->m_snakePlayer;
  WaitUntil([&] { return player.m_ateFoodCount >= 10; });
  EXPECT_NE(player.CurrentHeading(), 0);
  EXPECT_FALSE(player.m_isClickSpeedUp);
  // One finger stays down on the joystick for as long as the bot steers.
  EXPECT_EQ(Input::Fingers().size(), 1);

  Game().SetBot(false);
  Wait(0.1);
  EXPECT_TRUE(Input::Fingers().empty());
}

TEST_F(BotTest, AloneItOutlivesTheWholeShrinkingOfTheZone) {
  Launch(30);
  Raise(EEventType::Logic_UISelectMode_PlayRank);
  SnakeManager& match = *FindMatch();
  // The rest needs a match that is under way.
  WaitUntil([&] { return !match.m_isGameOver; });
  match.m_rivals.Reset();
  Game().SetBot(true);
  Wait(300);
  EXPECT_FALSE(match.m_isGameOver);
  EXPECT_FALSE(match.m_snakePlayer->m_isDead);
  EXPECT_LT(match.m_rivals.m_whiteLine->LocalScale().x, 1.01) << "The zone has yet to reach its last circle";
}
