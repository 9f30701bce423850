// Plays the driver's bot through the endless, ranking and team modes over many seeds, and prints what the tuning of
// the arena aims at: one line a seed and mode, then the spread over all seeds.

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

#include "arena/match/snake_manager.h"
#include "arena/player/snake_player.h"
#include "arena/world/camera_move.h"
#include "data/mode_tables.h"
#include "driver/arena_view.h"
#include "driver/driver.h"
#include "engine/core/number_text.h"
#include "framework/events/events.h"
#include "framework/save/game_saver.h"
#include "home/hub/mode_launcher.h"
#include "state/league/obj_rank.h"
#include "state/obj_player.h"
#include "support/temporary_folder.h"

namespace {

constexpr int kPlayerLevel = 30;
/// Looks are taken ten times a second.
constexpr int kFramesALook = Driver::kFrameRate / 10;
/// An endless life or a ranking match that lasts longer is cut short here.
constexpr double kLongestMatch = 600;
constexpr double kGrowthSeconds = 10;

using Samples = List<double>;

double Percentile(Samples samples, int percent) {
  if (samples.empty()) return 0;
  std::ranges::sort(samples);
  return samples[std::min(samples.Count() - 1, samples.Count() * percent / 100)];
}

/// With the quartiles, since a median of a few dozen seeds still wanders from run to run.
std::string Spread(const Samples& samples) {
  return fmt::format("min {:.1f}  25% {:.1f}  median {:.1f}  75% {:.1f}  max {:.1f}", Percentile(samples, 0),
                     Percentile(samples, 25), Percentile(samples, 50), Percentile(samples, 75),
                     Percentile(samples, 100));
}

SnakeManager& Match() { return *SnakeManager::Instance(); }
SnakePlayer& Player() { return *Match().m_snakePlayer; }

struct Sight {
  Samples foodsInView;
  int looks = 0;
  int looksWithRival = 0;

  void Look() {
    const Bounds view = ViewBounds();
    foodsInView.push_back(CountFoodsIn(ListFoods(), view));
    ++looks;
    const List<SnakeBase*> snakes = ListSnakes(Match());
    looksWithRival +=
        std::any_of(snakes.begin() + 1, snakes.end(), [&](const SnakeBase* snake) { return IsInView(*snake, view); });
  }
  double RivalShare() const { return looks == 0 ? 0 : static_cast<double>(looksWithRival) / looks; }
};

/// Runs the match while `goesOn` holds, looking around as it goes. Gives the seconds played.
double PlayWhile(Driver& driver, Sight& sight, const std::function<bool()>& goesOn, double maxSeconds) {
  int frames = 0;
  while (goesOn() && frames < maxSeconds * Driver::kFrameRate) {
    driver.RunFrames(kFramesALook);
    frames += kFramesALook;
    if (goesOn()) sight.Look();
  }
  return static_cast<double>(frames) / Driver::kFrameRate;
}

void Begin(Driver& driver, GameMode mode) {
  driver.RelaunchAtLevel(kPlayerLevel);
  Scenes::Find<ModeLauncher>(Search::IncludeInactive)->Play(mode);
  // A team match begins once its matching screen has run.
  if (!driver.WaitUntil([] { return Match().m_isGaming && !Match().m_isGamePause; }, 20)) {
    throw std::runtime_error(fmt::format("The {} match did not begin", ToText(static_cast<int>(mode))));
  }
  driver.SetBot(true);
}

void RequireNoErrors(Driver& driver) {
  const List<std::string> errors = driver.TakeErrors();
  if (!errors.empty()) throw std::runtime_error("The game logged an error: " + errors.front());
}

struct Totals {
  Samples foods, rivalShare, growth, life, rankingWin, teamEnd;
  int rankingWins = 0, teamsAtLimit = 0, seeds = 0;
};

void PlayEndless(Driver& driver, int seed, Totals& totals) {
  Begin(driver, GameMode::Infinity);
  Sight sight;
  const int startLength = Player().Segments().Count();
  const auto isAlive = [] { return !Player().m_isDead; };
  const double early = PlayWhile(driver, sight, isAlive, kGrowthSeconds);
  // A snake that died early has no body left to measure.
  const std::optional<int> grown =
      isAlive() ? std::optional<int>(Player().Segments().Count() - startLength) : std::nullopt;
  const double life = early + PlayWhile(driver, sight, isAlive, kLongestMatch - early);
  RequireNoErrors(driver);

  totals.foods.push_back(Percentile(sight.foodsInView, 50));
  totals.rivalShare.push_back(100 * sight.RivalShare());
  if (grown) totals.growth.push_back(*grown);
  totals.life.push_back(life);
  fmt::print(
      "seed {:2} endless  food in view {:3.0f} (10%: {:3.0f})  rival in view {:3.0f}%  grown in 10 s {:>4}  "
      "life {:5.1f} s\n",
      seed, Percentile(sight.foodsInView, 50), Percentile(sight.foodsInView, 10), 100 * sight.RivalShare(),
      grown ? ToText(*grown) : "died", life);
}

void PlayRanking(Driver& driver, int seed, Totals& totals) {
  Begin(driver, GameMode::Ranking);
  Sight sight;
  const auto isUndecided = [] { return !Player().m_isDead && Match().m_aliveSnakeSum > 1; };
  const double seconds = PlayWhile(driver, sight, isUndecided, kLongestMatch);
  RequireNoErrors(driver);

  const bool won = !Player().m_isDead && Match().m_aliveSnakeSum <= 1;
  totals.rankingWins += won;
  if (won) totals.rankingWin.push_back(seconds);
  fmt::print("seed {:2} ranking  {} after {:5.1f} s with {} left\n", seed, won ? "won " : "lost", seconds,
             Match().m_aliveSnakeSum);
}

void PlayTeam(Driver& driver, int seed, Totals& totals) {
  Begin(driver, GameMode::Team);
  Sight sight;
  const LEVEL_TYPE_DATA& mode = Match().ModeRow();
  // The match ends at the limit, or when the clock of the mode runs out.
  const double seconds = PlayWhile(
      driver, sight, [] { return !Match().m_isGameOver; }, mode.LEVEL_TIME + 30);
  RequireNoErrors(driver);

  int best = 0;
  for (const auto& [team, score] : GameSaver::Record().rank->teamScores) best = std::max(best, score);
  const bool atLimit = best >= mode.LEVEL_MAX_SCORE;
  totals.teamsAtLimit += atLimit;
  totals.teamEnd.push_back(seconds);
  fmt::print("seed {:2} team     best team {:5} of {}  {} after {:5.1f} s\n", seed, best, mode.LEVEL_MAX_SCORE,
             atLimit ? "at the limit" : "on the clock", seconds);
}

void Run(int seeds) {
  Totals totals;
  for (int seed = 1; seed <= seeds; ++seed) {
    const TemporaryFolder data;
    Driver driver({.app = {.dataFolder = data.Path(), .seed = seed}});
    driver.WaitUntilReady();
    PlayEndless(driver, seed, totals);
    PlayRanking(driver, seed, totals);
    PlayTeam(driver, seed, totals);
    // A long run shows its seeds as they finish.
    std::fflush(stdout);
  }
  fmt::print("\nover {} seeds\n", seeds);
  fmt::print("food in view, median of each life:  {}\n", Spread(totals.foods));
  fmt::print("% of looks with a rival in view:     {}\n", Spread(totals.rivalShare));
  fmt::print("segments grown in the first 10 s:    {} ({} lives)\n", Spread(totals.growth), totals.growth.Count());
  fmt::print("endless life, seconds:               {}\n", Spread(totals.life));
  fmt::print("ranking won in {} of {}, seconds:     {}\n", totals.rankingWins, seeds, Spread(totals.rankingWin));
  fmt::print("team at the limit in {} of {}, end:   {}\n", totals.teamsAtLimit, seeds, Spread(totals.teamEnd));
}

}  // namespace

int main(int argc, char** argv) {
  constexpr int kSeeds = 60;
  const std::optional<int64_t> seeds = argc == 2 ? ParseInteger(argv[1]) : std::optional<int64_t>(kSeeds);
  if (argc > 2 || !seeds || *seeds < 1 || *seeds > 1000) {
    fmt::print(stderr, "usage: wigglor-tune [SEEDS]\n");
    return 2;
  }
  try {
    Run(static_cast<int>(*seeds));
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "wigglor-tune: {}\n", error.what());
    return 1;
  }
}
