#pragma once

// Working the game as a player does, for the sweep.

#include <string>
#include <string_view>

#include "engine/core/list.h"

class Driver;

constexpr int kLevel = 12;
constexpr double kSettle = 0.5;
constexpr double kMatchSeconds = 3;
constexpr std::string_view kCollect = "RewardPopUp/Frame/Actions/Collect";
constexpr std::string_view kConfirm = "Checkout/Frame/Actions/Confirm";

void Step(Driver& driver, std::string_view path);
bool IsVideoShowing();
void WatchVideo(Driver& driver);
bool GoHome(Driver& driver);
bool IsMatchOn();
/// Plays the match that is on for `seconds` with the bot, then crashes and goes home.
void PlayOn(Driver& driver, std::string_view name, double seconds);
/// From the mode picker's card `card`: plays its match.
void PlayMatch(Driver& driver, std::string_view card, double seconds);

std::string LastName(std::string_view path);

/// Taps a path, or one of: "video" watches the video that is up, "wait N" runs N seconds, "match CARD" plays.
using Script = List<std::string>;
void RunScript(Driver& driver, const Script& script);
