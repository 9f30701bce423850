// Runs the game without a window: one command a line on standard input, one line of JSON for each on standard output.

#include <fmt/format.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <span>
#include <stdexcept>

#include "driver/commands.h"
#include "driver/driver.h"
#include "engine/app/app.h"
#include "engine/core/number_text.h"

namespace {

constexpr const char* kUsage = R"(usage: wigglor-drive --data DIR [OPTIONS] < COMMANDS
  --data DIR          the folder of the saves and the log
  --seed N            seeds every random source but the save's (1)
  --now TIME          the local time at launch (2027-01-04T10:00:00)
  --zone ZONE         the time zone, with its summer time: Europe/Berlin, or a rule such as EST5EDT (UTC)
  --size WxH          the screen in pixels (1280x720)
  --tables DIR        table files found here replace the built ones
  --content DIR       the whole content folder, in place of the built one
  --debug             loads the debug panel and its keys
  --help              lists the commands too
)";

/// Only a local time: converting from another zone would take a running game's clock.
std::optional<DateTime> ParseLocalTime(std::string_view text) {
  constexpr int kDateSeparators = 2;
  const auto isSeparatorOrZone = [](char letter) { return std::string_view("-/+Z").find(letter) != std::string::npos; };
  return std::ranges::count_if(text, isSeparatorOrZone) == kDateSeparators ? DateTime::Parse(text) : std::nullopt;
}

/// A zone of the system's database, or a rule that gives its offset in hours. The system takes any other name for UTC.
std::optional<std::string> ParseZone(std::string_view text) {
  const char* folder = std::getenv("TZDIR");
  const std::filesystem::path zones = folder ? folder : "/usr/share/zoneinfo";
  const bool isRule = std::ranges::any_of(text, [](char letter) { return letter >= '0' && letter <= '9'; });
  const bool isNamed = !text.empty() && !text.starts_with('/') && std::filesystem::is_regular_file(zones / text);
  return isRule || isNamed ? std::optional<std::string>(text) : std::nullopt;
}

std::optional<glm::ivec2> ParseSize(std::string_view text) {
  constexpr int kLargest = 8192;
  const size_t cross = text.find('x');
  if (cross == text.npos) return std::nullopt;
  const int64_t width = ParseInteger(text.substr(0, cross)).value_or(0);
  const int64_t height = ParseInteger(text.substr(cross + 1)).value_or(0);
  if (std::min(width, height) < 1 || std::max(width, height) > kLargest) return std::nullopt;
  return glm::ivec2(width, height);
}

std::optional<std::filesystem::path> ParseFolder(std::string_view text) {
  return std::filesystem::is_directory(text) ? std::optional<std::filesystem::path>(text) : std::nullopt;
}

/// Throws `std::invalid_argument` for a bad one.
DriverOptions ParseOptions(std::span<char*> arguments) {
  DriverOptions options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view name = arguments[i];
    const auto value = [&](auto parse) {
      const auto parsed = ++i < arguments.size() ? parse(arguments[i]) : std::nullopt;
      if (!parsed) throw std::invalid_argument(fmt::format("{} lacks a usable value", name));
      return *parsed;
    };
    if (name == "--data") {
      // Absolute, as the game's own are.
      options.app.dataFolder = value([](const char* text) {
        return *text != '\0' ? std::optional(std::filesystem::absolute(text)) : std::nullopt;
      });
    } else if (name == "--seed") {
      options.app.seed = value(ParseInteger);
    } else if (name == "--now") {
      options.now = value(ParseLocalTime);
    } else if (name == "--zone") {
      options.zone = value(ParseZone);
    } else if (name == "--size") {
      options.pixels = value(ParseSize);
    } else if (name == "--content") {
      options.app.contentFolder = value(ParseFolder);
    } else if (name == "--tables") {
      options.app.tablesFolder = value(ParseFolder);
    } else if (name == "--debug") {
      options.app.debug = true;
    } else {
      throw std::invalid_argument(fmt::format("unknown option {}", name));
    }
  }
  if (options.app.dataFolder.empty()) throw std::invalid_argument("--data is required");
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && argv[1] == std::string_view("--help")) {
    fmt::print("{}\ncommands:\n{}", kUsage, DescribeCommands());
    return 0;
  }
  DriverOptions options;
  try {
    options = ParseOptions(std::span(argv, argc).subspan(1));
  } catch (const std::exception& error) {
    fmt::print(stderr, "wigglor-drive: {}\n{}", error.what(), kUsage);
    return 2;
  }

  std::signal(SIGPIPE, SIG_IGN);  // When the reader has gone, still quit in good order.
  try {
    Driver driver(options);
    // A game that cannot start, or go on, ends the run as the game's own program would.
    const auto failed = [] {
      const std::string* failure = App::Failure();
      if (failure) fmt::print(stderr, "wigglor-drive: {}\n", *failure);
      return failure != nullptr;
    };
    if (failed()) return 1;
    for (std::string line; std::cout && std::getline(std::cin, line);) {
      std::cout << RunCommand(driver, line) << std::endl;
      if (failed()) return 1;
    }
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "wigglor-drive: {}\n", error.what());
    return 1;
  }
}
