#pragma once

// The player as the hub's header and the profile show them.

#include <string>

class Sprite;

const Sprite* PlayerAvatar();
/// "lv.7"
std::string PlayerLevelText();
/// How much of the way to the next level the player has come. It passes 1 at the highest level.
float PlayerLevelProgress();
