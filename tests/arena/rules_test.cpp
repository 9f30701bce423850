#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "arena/match/team_roster.h"
#include "arena/snake/steering.h"

namespace {

TEST(Steering, TurnsTheShorterWayByAtMostOneStep) {
  struct Case {
    float heading, target, turn;
  };
  for (const Case& c : {Case{0, 90, 6}, Case{0, -90, -6}, Case{10, 12, 2}, Case{45, 45, 0}, Case{0, 180, 6},
                        Case{170, -170, 6}, Case{178, -179, 3}, Case{-170, 170, -6},
                        // Clockwise across the seam it overshoots, and comes back with the next step.
                        Case{-179, 179, -6}}) {
    EXPECT_FLOAT_EQ(TurnToward(c.heading, c.target, 6), c.turn) << c.heading << " to " << c.target;
  }
  EXPECT_FLOAT_EQ(WrapDegrees(250), -110);
  EXPECT_FLOAT_EQ(WrapDegrees(-185), 175);
}

TEST(Teams, FillThePlayersTeamFirstAndThenTheOthersInOrder) {
  using enum TeamRankType;
  using testing::ElementsAre;
  EXPECT_THAT(DealTeams(Red, 8, 9), ElementsAre(Red, Red, Green, Green, Green, Yellow, Yellow, Yellow));
  EXPECT_THAT(DealTeams(Yellow, 6, 7), ElementsAre(Yellow, Green, Green, Red, Red, Red));
  EXPECT_THAT(DealTeams(Green, 4, 2), ElementsAre(Green, Red, Yellow, Yellow));
  // Fifteen snakes with the player in red: four more red, then five green and five yellow.
  EXPECT_THAT(DealTeams(Red, 14, 15), ElementsAre(Red, Red, Red, Red, Green, Green, Green, Green, Green, Yellow, Yellow,
                                                  Yellow, Yellow, Yellow));
}

}  // namespace
