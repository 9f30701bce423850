#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/app_states.h"
#include "engine/core/signal.h"

class Files;
class Fonts;
class Graphics;
class Speaker;

/// What the machine gives the engine. The devices outlive the app.
struct AppDevices {
  Clock* clock = nullptr;
  Files* files = nullptr;
  /// Needed once a text is measured or drawn.
  Fonts* fonts = nullptr;
  /// Without these two the game runs all the same, unseen and unheard.
  Graphics* graphics = nullptr;
  Speaker* speaker = nullptr;
};

struct AppOptions {
  /// Saves, preferences and the log. Absolute, so that a line of the log can say where a file lies.
  std::filesystem::path dataFolder;
  /// The built art, sound, tables and settings.
  std::filesystem::path contentFolder;
  /// When set, table files found here replace the built ones.
  std::filesystem::path tablesFolder;
  int64_t seed = 1;
  /// Loads the debug panel and its keys.
  bool debug = false;
};

/// One run of the game, from launch to quit, and the owner of all its process-wide state: `App::Get<T>()`. The
/// `MainLoop` that makes it runs its frames, and alone holds it: the rest of the game reaches it through the statics.
/// One exists at a time.
class App final : public AppStates {
 public:
  App(const AppDevices& devices, AppOptions options);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  static const AppDevices& Devices() { return Current().m_devices; }
  static const AppOptions& Options() { return Current().m_options; }

  static bool IsPaused() { return Current().m_paused; }
  static bool IsQuitting() { return Current().m_quitting; }
  /// For a game that cannot go on, as one whose record cannot be made: nothing more of it runs, and its owner tells
  /// the player `why` and ends with an error. The first reason holds.
  static void Fail(std::string why) {
    if (!Current().m_failure) Current().m_failure = std::move(why);
    Current().m_quitting = true;
  }
  /// Why the game failed, or null.
  static const std::string* Failure() { return Current().m_failure ? &*Current().m_failure : nullptr; }
  static int TargetFrameRate() { return Current().m_targetFrameRate; }
  static void SetTargetFrameRate(int rate) { Current().m_targetFrameRate = rate; }

  /// Freezes the game under a modal layer: its clocks, triggers, sound and input stand still until the matching
  /// `Resume`. Only components marked with `Component::RunWhileSuspended` are updated. Calls nest.
  static void Suspend();
  static void Resume();
  static bool IsSuspended() { return Current().m_suspensions > 0; }

  // What its owner tells it.
  void SetPaused(bool paused) { m_paused = paused; }
  /// For good: nothing more of the game runs.
  void SetQuitting() { m_quitting = true; }
  /// Lets go of the keys, the pointers and the focus as the game is suspended. The loop sets it, since input comes
  /// after the app.
  void SetInputRelease(Action letGoOfInput) { m_letGoOfInput = std::move(letGoOfInput); }

 private:
  /// The app's states are the app.
  static App& Current() { return static_cast<App&>(*s_current); }

  AppDevices m_devices;
  AppOptions m_options;
  Action m_letGoOfInput;
  int m_targetFrameRate = 60;
  int m_suspensions = 0;
  bool m_paused = false;
  bool m_quitting = false;
  std::optional<std::string> m_failure;
};
