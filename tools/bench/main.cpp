// Measures the real game and prints one "name value" line a figure: medians, unless the name says otherwise. A figure
// with a budget is followed by "budget N", and by "OVER" when it is over.

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "arena/match/snake_manager.h"
#include "arena/player/snake_player.h"
#include "bench/allocation_count.h"
#include "bench/held_arena.h"
#include "driver/driver.h"
#include "driver/shown_items.h"
#include "driver/way_home.h"
#include "engine/loop/frame_composer.h"
#include "framework/events/events.h"
#include "framework/save/game_saver.h"
#include "state/obj_player.h"
#include "state/progress/obj_achievement.h"
#include "support/temporary_folder.h"

namespace {

constexpr ArenaLoad kCrowded{.snakes = 30, .segments = 300, .foods = 6000};
constexpr ArenaLoad kLight{.snakes = 3, .segments = 300, .foods = 600};
/// High enough for every feature to be there.
constexpr int kPlayerLevel = 30;

using Samples = List<double>;

/// The most that a figure may reach, where it has a limit: budgets to read, never to fail a run on.
struct Budget {
  std::string_view name;
  double most;
};

constexpr Budget kBudgets[] = {
    {"step_crowded_us", 400}, {"draw_crowded_us", 400}, {"frame_p99_us", 2000}, {"draw_calls", 20},
    {"allocs_per_step", 0},   {"start_ms", 500},        {"save_ms", 5},         {"peak_rss_mb", 250},
};

/// "name value", then its budget and whether it is over.
void PrintFigure(std::string_view name, double value, int decimals = 0) {
  fmt::print("{} {:.{}f}", name, value, decimals);
  if (const auto budget = std::ranges::find(kBudgets, name, &Budget::name); budget != std::end(kBudgets)) {
    // Rounded as printed, so that a figure never reads over a budget that it shows as equal.
    const bool over = std::round(value * std::pow(10, decimals)) > budget->most * std::pow(10, decimals);
    fmt::print(" budget {}{}", budget->most, over ? " OVER" : "");
  }
  fmt::print("\n");
}

double Percentile(Samples samples, int percent) {
  if (samples.empty()) throw std::runtime_error("A figure has no samples");
  std::ranges::sort(samples);
  return samples[samples.Count() * percent / 100];
}

double Median(Samples samples) { return Percentile(std::move(samples), 50); }

double Microseconds(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

/// Figures from a game that logs errors mean nothing.
void RequireNoErrors(Driver& driver) {
  const List<std::string> errors = driver.TakeErrors();
  if (!errors.empty()) throw std::runtime_error("The game logged an error: " + errors.front());
}

/// One entry a frame.
struct MatchSamples {
  Samples step;
  Samples draw;
  Samples frame;
  Samples drawCalls;
  Samples quietAllocations;
};

void MeasureFrame(Driver& driver, HeldArena& arena, MatchSamples& samples) {
  arena.Restore();
  driver.LetBotAct();

  const int64_t allocationsBefore = AllocationCount();
  const double step = Microseconds([&] { driver.StepGame(); });
  const int64_t allocations = AllocationCount() - allocationsBefore;
  int drawCalls = 0;
  const double draw = Microseconds([&] { drawCalls = App::Get<FrameComposer>().Compose().DrawCalls(); });

  samples.step.push_back(step);
  samples.draw.push_back(draw);
  samples.frame.push_back(step + draw);
  samples.drawCalls.push_back(drawCalls);
  if (arena.WasQuiet()) samples.quietAllocations.push_back(static_cast<double>(allocations));
}

MatchSamples MeasureMatch(const DriverOptions& options, const ArenaLoad& load, int seconds) {
  // Long enough for the bodies to unfold and the pools to fill.
  constexpr int kWarmUpSeconds = 15;
  Driver driver(options);
  driver.WaitUntilReady();
  Raise(EEventType::Logic_UIStartMenu_StartInfinityPlay);
  if (!driver.WaitUntil([] { return !SnakeManager::Instance()->m_isGameOver; }, 5)) {
    throw std::runtime_error("The hub did not start a match");
  }
  driver.SetBot(true);
  auto& arena = Scenes::NewObject("HeldArena").Add<HeldArena>(load);

  MatchSamples warmUp;
  MatchSamples samples;
  for (int frame = -kWarmUpSeconds * Driver::kFrameRate; frame < seconds * Driver::kFrameRate; ++frame) {
    MeasureFrame(driver, arena, frame < 0 ? warmUp : samples);
  }
  RequireNoErrors(driver);
  return samples;
}

/// As a player waits for it: each frame is really drawn, and lasts at least as long as the display's.
double StartMilliseconds(const DriverOptions& options) {
  constexpr double kFrameMicroseconds = 1e6 / Driver::kFrameRate;
  constexpr int kGiveUpFrames = 20 * Driver::kFrameRate;
  std::optional<Driver> driver;
  double total = Microseconds([&] { driver.emplace(options); });
  for (int frame = 0; !Driver::IsReady(); ++frame) {
    if (frame == kGiveUpFrames) throw std::runtime_error("The game never took a tap");
    const double work = Microseconds([&] {
      driver->RunFrames();
      driver->Draw();
    });
    total += std::max(work, kFrameMicroseconds);
  }
  RequireNoErrors(*driver);
  return total / 1000;
}

/// Processor time, which leaves out the wait for the disk.
double SaveMilliseconds() {
  const std::clock_t start = std::clock();
  GameSaver::Save();
  return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

double MedianOf(int runs, const auto& measure) {
  Samples samples;
  for (int run = 0; run < runs; ++run) samples.push_back(measure());
  return Median(samples);
}

/// Leaves the record of a player who is well into the game, which the other runs then load.
double PrepareRecordAndMeasureSave(const DriverOptions& options) {
  Driver driver(options);
  driver.RelaunchAtLevel(kPlayerLevel);
  const double save = MedianOf(21, SaveMilliseconds);
  RequireNoErrors(driver);
  return save;
}

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

double ResidentMegabytes() {
  std::ifstream status("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  status >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

/// Through the screens, as a player does: the picker, a short life with the bot and the revive offer, which the way
/// back to the hub declines.
void PlayOneMatch(Driver& driver, RandomGenerator& random) {
  constexpr double kLife = 8;
  constexpr double kLongestWait = 20;
  constexpr double kPopIn = 0.5;
  if (!FindWayHome(driver, random)) throw std::runtime_error("The hub did not come back");
  driver.Tap("Home/Play");
  if (!driver.WaitUntil([] { return IsPathShown("Endless/Play"); }, kLongestWait)) {
    throw std::runtime_error("The picker did not open");
  }
  driver.Wait(kPopIn);
  driver.Tap("Endless/Play");
  driver.SetBot(true);
  driver.Wait(kLife);
  driver.SetBot(false);
  SnakePlayer& player = *SnakeManager::Instance()->m_snakePlayer;
  if (!driver.WaitUntil([&] { return player.m_isDead || player.CanDie(); }, kLongestWait)) {
    throw std::runtime_error("The player's snake could not die");
  }
  if (!player.m_isDead) player.Dead();
  if (!driver.WaitUntil([] { return IsPathShown("Popups/Revive"); }, kLongestWait)) {
    throw std::runtime_error("No revive offer came");
  }
}

/// How much more the game holds after many matches than after a few, which should be nothing much.
double MatchesMemoryGrowthMegabytes(const DriverOptions& options) {
  constexpr int kWarmMatches = 20;
  constexpr int kMatches = 200;
  Driver driver(options);
  driver.WaitUntilReady();
  RandomGenerator random(1);
  double warm = 0;
  for (int match = 1; match <= kMatches; ++match) {
    PlayOneMatch(driver, random);
    if (match == kWarmMatches) warm = ResidentMegabytes();
  }
  if (!FindWayHome(driver, random)) throw std::runtime_error("The hub did not come back");
  RequireNoErrors(driver);
  const int finished = GameSaver::Record().achievement->m_gameCount;
  if (finished < kMatches) throw std::runtime_error(fmt::format("Only {} of the matches ended", finished));
  return ResidentMegabytes() - warm;
}

void RunCrowdedOnly() {
  const TemporaryFolder data;
  const DriverOptions options{.app = {.dataFolder = data.Path()}};
  PrepareRecordAndMeasureSave(options);
  const MatchSamples crowded = MeasureMatch(options, kCrowded, 120);
  PrintFigure("step_crowded_us", Median(crowded.step));
  PrintFigure("draw_crowded_us", Median(crowded.draw));
  PrintFigure("frame_p99_us", Percentile(crowded.frame, 99));
}

void Run() {
  const TemporaryFolder data;
  const DriverOptions options{.app = {.dataFolder = data.Path()}};
  const double save = PrepareRecordAndMeasureSave(options);
  const double start = MedianOf(5, [&] { return StartMilliseconds(options); });
  const MatchSamples light = MeasureMatch(options, kLight, 30);
  const MatchSamples crowded = MeasureMatch(options, kCrowded, 120);
  const double growth = MatchesMemoryGrowthMegabytes(options);

  PrintFigure("step_crowded_us", Median(crowded.step));
  PrintFigure("step_light_us", Median(light.step));
  PrintFigure("draw_crowded_us", Median(crowded.draw));
  PrintFigure("frame_p99_us", Percentile(crowded.frame, 99));
  PrintFigure("draw_calls", Median(crowded.drawCalls));
  PrintFigure("allocs_per_step", Median(crowded.quietAllocations));
  PrintFigure("start_ms", start);
  PrintFigure("save_ms", save, 2);
  PrintFigure("peak_rss_mb", PeakResidentMegabytes());
  PrintFigure("rss_growth_200_matches_mb", growth, 1);
}

}  // namespace

int main(int argc, char** argv) {
  // --crowded measures only the crowded arena's frames, which is what a profiler wants to look at.
  const bool crowdedOnly = argc == 2 && std::string_view(argv[1]) == "--crowded";
  if (argc > 2 || (argc == 2 && !crowdedOnly)) {
    fmt::print(stderr, "usage: wigglor-bench [--crowded]\n");
    return 2;
  }
  try {
    crowdedOnly ? RunCrowdedOnly() : Run();
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "wigglor-bench: {}\n", error.what());
    return 1;
  }
}
