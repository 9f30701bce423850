/*
 * Starts the game on the desktop, with `LaunchGame` to set it up.
 */
#include "platform/desktop.h"
#include "scenes/game.h"

int main(int argc, char** argv) { return RunOnDesktop("Wigglor", argc, argv, LaunchGame); }
