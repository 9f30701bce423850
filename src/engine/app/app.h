#pragma once

#include <cstdint>
#include <filesystem>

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
/// `MainLoop` that makes it runs its frames. One exists at a time.
class App : public AppStates {
 public:
  App(const AppDevices& devices, AppOptions options);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  static const AppDevices& Devices() { return s_current->m_devices; }
  static const AppOptions& Options() { return s_current->m_options; }

  static bool IsPaused() { return s_current->m_paused; }
  static bool IsQuitting() { return s_current->m_quitting; }
  static int TargetFrameRate() { return s_current->m_targetFrameRate; }
  static void SetTargetFrameRate(int rate) { s_current->m_targetFrameRate = rate; }

  /// Freezes the game under a modal layer: its clocks, triggers, sound and input stand still until the matching
  /// `Resume`. Only components marked with `Component::RunWhileSuspended` are updated. Calls nest.
  static void Suspend();
  static void Resume();
  static bool IsSuspended() { return s_current->m_suspensions > 0; }

 private:
  friend class MainLoop;

  static inline App* s_current = nullptr;

  AppDevices m_devices;
  AppOptions m_options;
  /// Lets go of the keys, the pointers and the focus as the game is suspended. The loop sets it, since input comes
  /// after the app.
  Action m_letGoOfInput;
  int m_targetFrameRate = 60;
  int m_suspensions = 0;
  bool m_paused = false;
  bool m_quitting = false;
};
