/*
 * Turns the command line into options, prepares the folders and the fonts, and plays the game in a
 * window until it ends. `RunOnDesktop` deals with the words and the exit status, `Play` settles
 * what must hold before a window opens, and `PlayInWindow` owns the devices and the loop. Failures
 * travel up as exceptions and are printed at the top; one that the game recorded itself comes back
 * as text and becomes an exception on the way.
 */
#include "platform/desktop.h"

#include <optional>
#include <random>
#include <span>

#include "engine/app/app.h"
#include "engine/app/screen.h"
#include "engine/core/log.h"
#include "engine/loop/main_loop.h"
#include "platform/disk_files.h"
#include "platform/folder_lock.h"
#include "platform/game_window.h"
#include "platform/large_blocks.h"
#include "platform/sdl_fonts.h"
#include "platform/sdl_speaker.h"
#include "platform/system_clock.h"

namespace {

namespace fs = std::filesystem;

constexpr int kBadUsage = 2;
constexpr std::string_view kUsage = R"(usage: wigglor [--data DIR] [--debug]
  --data DIR  keep the saves and the log in DIR
  --debug     load the debug panel and its keys
)";

// Gives nothing for an unknown word or a `--data` with no folder after it. An empty folder name is
// refused too, since `Play` takes an empty `dataFolder` to mean that none was given.
std::optional<AppOptions> ParseOptions(std::span<char*> words) {
  AppOptions options;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string_view word = words[i];
    if (word == "--debug") {
      options.debug = true;
    } else if (word == "--data" && i + 1 < words.size() && *words[i + 1] != '\0') {
      // Steps over the value as well, so `--data --debug` names a folder called `--debug` and does
      // not switch debugging on.
      options.dataFolder = words[++i];
    } else {
      return std::nullopt;
    }
  }
  return options;
}

fs::path UserDataFolder(const std::string& title) {
  const SdlPointer<char, SDL_free> folder(SDL_GetPrefPath("", title.c_str()));
  if (!folder) ThrowSdlError("There is no folder for the saves; name one with --data");
  return folder.get();
}

void PrintErrors(const LogLine& line) {
  // Relies on the order of `LogKind`: whatever ranks below `Error` is dropped.
  if (line.kind < LogKind::Error) return;
  // Not fmt::print, which throws when nobody reads the stream.
  std::fputs(fmt::format("error: {}\n", line.text).c_str(), stderr);
}

/// A game started from the desktop has nobody reading its errors, so the one that ends it is told in a box too.
/// Without a display there is no box, and the error line is all.
void TellInABox(const std::string& title, const char* text) {
  const SdlSubsystem video(SDL_INIT_VIDEO);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text, nullptr);
}

std::unique_ptr<FolderLock> HoldDataFolder(const fs::path& folder, const std::string& title) {
  try {
    return std::make_unique<FolderLock>(folder);
  } catch (const FolderInUse& error) {
    TellInABox(title, error.what());
    // Thrown on after the box, so that `RunOnDesktop` still prints it and gives a failing status.
    throw;
  }
}

/// Why the game failed, if it did. The window has closed by then.
std::optional<std::string> PlayInWindow(const std::string& title, AppOptions options, SdlFonts& fonts,
                                        const std::function<void(MainLoop&)>& launch) {
  // The loop holds pointers to these devices, so it is declared after them and destroyed before
  // them.
  GameWindow window(title);
  SystemClock clock;
  DiskFiles files;
  SdlSpeaker speaker;
  MainLoop loop({&clock, &files, &fonts, &window, &speaker}, std::move(options));
  Log::AddHook(PrintErrors);
  Screen::SetPixelSize(window.PixelSize());
  launch(loop);
  window.Run(loop);
  const std::string* failure = App::Failure();
  // Copies the text, so that it does not depend on anything torn down on return.
  return failure ? std::optional(*failure) : std::nullopt;
}

void Play(const std::string& title, AppOptions options, const std::function<void(MainLoop&)>& launch) {
  options.contentFolder = BuiltContentFolder();
  SdlFonts fonts(options.contentFolder);
  // A missing font ends the start here, before the data folder is locked or a window opens.
  fonts.Check();
  if (options.dataFolder.empty()) options.dataFolder = UserDataFolder(title);
  // Made absolute, so that a later change of the working directory cannot move the saves.
  options.dataFolder = fs::absolute(options.dataFolder);
  options.seed = std::random_device()();
  // Held until this function ends, which covers the whole life of the loop and also the time the
  // failure box is open.
  const std::unique_ptr<FolderLock> lock = HoldDataFolder(options.dataFolder, title);
  if (const std::optional<std::string> failure = PlayInWindow(title, std::move(options), fonts, launch)) {
    TellInABox(title, failure->c_str());
    throw std::runtime_error(*failure);
  }
}

}  // namespace

int RunOnDesktop(const std::string& title, int argc, char** argv, const std::function<void(MainLoop&)>& launch) {
  // Drops the program's name. `argc` may be 0, and then there is nothing to drop.
  const std::span<char*> words = std::span(argv, static_cast<size_t>(argc)).subspan(argc > 0 ? 1 : 0);
  // Help counts only as the sole word. `--help --debug` goes to `ParseOptions`, which refuses it,
  // and ends with status 2.
  if (words.size() == 1 && words[0] == std::string_view("--help")) {
    fmt::print("{}", kUsage);
    return EXIT_SUCCESS;
  }
  const std::optional<AppOptions> options = ParseOptions(words);
  if (!options) {
    fmt::print(stderr, "{}", kUsage);
    return kBadUsage;
  }
  if (!KeepLargeBlocksApart()) fmt::print(stderr, "{}: the allocator refused to map large blocks apart\n", title);
  try {
    Play(title, *options, launch);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", title, error.what());
    return EXIT_FAILURE;
  }
}
