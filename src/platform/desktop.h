#pragma once

#include <functional>
#include <string>

class MainLoop;

/// The whole life of the game as a desktop program: reads the options, opens the devices, calls `launch`, and runs
/// until the game quits. Gives the exit status.
int RunOnDesktop(const std::string& title, int argc, char** argv, const std::function<void(MainLoop&)>& launch);
