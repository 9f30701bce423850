#pragma once

#include <string>
#include <string_view>

class Driver;

/// Carries out one line such as "tap Shop/Close". The answer is one line of JSON: {"ok":true} with whatever the
/// command adds, or {"ok":false,"error":"..."}.
std::string RunCommand(Driver& driver, std::string_view line);

/// Every command and what it does, one to a line.
std::string DescribeCommands();
