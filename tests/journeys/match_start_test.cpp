#include "arena/rival/snake_ai.h"
#include "engine/core/number_text.h"
#include "journeys/match_end_test.h"

namespace {

using MatchStartTest = MatchEndTest;

// The rivals of a match come in as a crowd just out of sight and set off the same way, so any that land in one
// another's way die at once, and the survivors' count falls before anyone has met.
TEST_F(MatchStartTest, RivalsDoNotDieAsTheMatchBegins) {
  constexpr int kMatchesAMode = 10;
  Launch(kEveryModeOpen);
  int deaths = 0;
  for (const char* mode : {"Endless", "Ranking"}) {
    for (int match = 0; match < kMatchesAMode; ++match) {
      Play(mode);
      Wait(2);
      deaths +=
          static_cast<int>(std::ranges::count_if(Match().Rivals(), [](const auto& rival) { return rival->m_isDead; }));
      if (Match().m_currentGameMode == GameMode::Ranking && !Player().m_isDead) {
        EXPECT_EQ(TextAt("Survivors/Count"), ToText(Match().m_aliveSnakeSum));
      }
      Tap("Match/Exit");
      Tap("Actions/Quit");
      Wait(2);
    }
  }
  EXPECT_LE(deaths, 1);
}

}  // namespace
