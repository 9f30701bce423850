#pragma once

#include "engine/core/random.h"

class Driver;

/// Whether the hub's play button takes taps.
bool IsHubShown();

/// Steps back towards the hub as a lost player does: taps whatever closes, leaves or goes on, at random among them,
/// and waits where nothing does (a video counting down, a match going on). False when the hub has not come back after
/// `mostSteps`.
bool FindWayHome(Driver& driver, RandomGenerator& random, int mostSteps = 120);
