#include "arena/rival/snake_ai.h"
#include "engine/app/time.h"
#include "engine/core/number_text.h"
#include "journeys/match_end_test.h"

namespace {

class MatchStartTest : public MatchEndTest {
 protected:
  static int DeadRivals() {
    return static_cast<int>(std::ranges::count_if(Match().Rivals(), [](const auto& rival) { return rival->m_isDead; }));
  }

  void Leave() {
    Tap("Match/Exit");
    Tap("Actions/Quit");
    Wait(2);
  }
};

// The rivals of a match come in as a crowd just out of sight and set off the same way, so any that land in one
// another's way die at once, and the survivors' count falls before anyone has met. Over 30 seeds, these 80 matches lost
// 9 to 29 rivals so, and 159 to 214 when each rival took the first place drawn. No body has unfolded yet, so a look at
// the heads alone does as well here: the next test is the one that sees bodies.
TEST_F(MatchStartTest, RivalsDoNotDieAsTheMatchBegins) {
  constexpr int kMatchesAMode = 40;
  constexpr int kMostDeaths = 40;
  Launch(kEveryModeOpen);
  int deaths = 0;
  for (const char* mode : {"Endless", "Ranking"}) {
    for (int match = 0; match < kMatchesAMode; ++match) {
      Play(mode);
      Wait(2);
      deaths += DeadRivals();
      if (Match().m_currentGameMode == GameMode::Ranking && !Player().m_isDead) {
        EXPECT_EQ(TextAt("Survivors/Count"), ToText(Match().m_aliveSnakeSum));
      }
      Leave();
    }
  }
  EXPECT_LE(deaths, kMostDeaths);
}

// Rivals that come in one after another meet the bodies of those before them unfolding behind their heads, where a
// look at the heads alone would let them in. Over 30 seeds, 1 to 11 of these 180 rivals died within two seconds of
// coming in (19 once), 12 to 31 when only the heads were kept clear of, and 29 to 54 when each took the first place
// drawn.
TEST_F(MatchStartTest, RivalsComingInOneAfterAnotherKeepOutOfTheBodiesBeforeThem) {
  constexpr int kMatches = 6;
  constexpr int kComers = 30;
  constexpr double kGap = 0.1;
  constexpr int64_t kQuickDeathFrames = 2 * Driver::kFrameRate;
  constexpr int kMostDeaths = 11;
  Launch(kEveryModeOpen);
  int deaths = 0;
  for (int match = 0; match < kMatches; ++match) {
    Play("Endless");
    Wait(2);
    List<std::pair<Handle<SnakeAI>, int64_t>> comers;
    const auto countQuickDeaths = [&] {
      Player().SetToInvicible();  // so that no offer stops the match
      std::erase_if(comers, [&](const auto& comer) {
        const auto& [rival, cameIn] = comer;
        const bool died = !rival || rival->m_isDead;
        if (died && Time::FrameCount() - cameIn <= kQuickDeathFrames) ++deaths;
        return died;
      });
      return false;
    };
    for (int comer = 0; comer < kComers; ++comer) {
      comers.emplace_back(Match().m_rivals.Spawn(std::nullopt, 0, false), Time::FrameCount());
      Game().WaitUntil(countQuickDeaths, kGap);
    }
    Game().WaitUntil(countQuickDeaths, 2);
    Leave();
  }
  EXPECT_LE(deaths, kMostDeaths);
}

}  // namespace
