/*
 * Works a running game by taps and waits, and throws where a video, a match or the snake's death
 * does not come in time. RunScript hands each step of a script to Step, WatchVideo or PlayMatch;
 * PlayMatch starts a card's match and leaves the rest to PlayOn, which lets the bot play, ends the
 * match and goes home.
 */
#include "rows/play.h"

#include <fmt/format.h>

#include <stdexcept>

#include "arena/match/snake_manager.h"
#include "arena/player/snake_player.h"
#include "driver/driver.h"
#include "driver/shown_items.h"
#include "driver/way_home.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "services/local/ad_placeholder.h"
#include "services/local/local_ad_network.h"

namespace {

SnakeManager& Match() { return *SnakeManager::Instance(); }

}  // namespace

void Step(Driver& driver, std::string_view path) {
  driver.Tap(path);
  driver.Wait(kSettle);
}

bool IsVideoShowing() { return App::Get<LocalAdNetwork>().IsShowing(); }

void WatchVideo(Driver& driver) {
  if (!driver.WaitUntil(IsVideoShowing, 2)) throw std::runtime_error("no video appeared");
  driver.Wait(LocalAdNetwork::kAdSeconds + 0.1);
  Step(driver, Scenes::Find<AdPlaceholder>()->m_closeBtn->Object().Path());
}

bool GoHome(Driver& driver) {
  // A new generator with the same seed on each call keeps the way home from adding chance to
  // launches that are compared.
  RandomGenerator random(1);
  return FindWayHome(driver, random, 60);
}

bool IsMatchOn() { return Match().m_isGaming; }

void PlayOn(Driver& driver, std::string_view name, double seconds) {
  if (!driver.WaitUntil([] { return Match().m_isGaming && !Match().m_isGamePause; }, 20)) {
    throw std::runtime_error(fmt::format("the {} match does not begin", name));
  }
  driver.SetBot(true);
  driver.Wait(seconds);
  driver.SetBot(false);
  SnakePlayer& player = *Match().m_snakePlayer;
  // The bot may have lost the snake by itself within `seconds`, so a dead snake passes too, and
  // Dead() below is called only on a live one.
  if (!driver.WaitUntil([&] { return player.m_isDead || player.CanDie(); }, 10)) {
    throw std::runtime_error("the snake cannot die");
  }
  if (!player.m_isDead) player.Dead();
  if (!GoHome(driver)) throw std::runtime_error(fmt::format("no way home from the {} match", name));
}

void PlayMatch(Driver& driver, std::string_view card, double seconds) {
  Step(driver, fmt::format("{}/Play", card));
  PlayOn(driver, card, seconds);
}

// A path without a slash comes back whole, since npos + 1 wraps round to 0.
std::string LastName(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

void RunScript(Driver& driver, const Script& script) {
  for (const std::string& step : script) {
    // A reward shows on top of the screen that gave it.
    if (IsPathShown(kCollect)) Step(driver, kCollect);
    if (step == "video") {
      WatchVideo(driver);
    } else if (step.starts_with("wait ")) {
      driver.Wait(std::stod(step.substr(5)));
    } else if (step.starts_with("match ")) {
      PlayMatch(driver, step.substr(6), 20);
    } else {
      driver.ScrollTo(step);
      Step(driver, step);
    }
  }
}
