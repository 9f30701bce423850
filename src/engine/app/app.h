#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/signal.h"

class Clock;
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
  /// Saves, preferences and the log.
  std::filesystem::path dataFolder;
  /// The built art, sound, tables and settings.
  std::filesystem::path contentFolder;
  /// When set, table files found here replace the built ones.
  std::filesystem::path tablesFolder;
  int64_t seed = 1;
  /// Loads the debug panel and its keys.
  bool debug = false;
};

/// One run of the game, from launch to quit, and the owner of all its process-wide state. One exists at a time.
class App {
 public:
  App(const AppDevices& devices, AppOptions options);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  static bool Exists() { return s_current != nullptr; }
  static const AppDevices& Devices() { return s_current->m_devices; }
  static const AppOptions& Options() { return s_current->m_options; }

  /// The app's one `T`, made on first use. This is where the state behind every singleton and facade lives.
  /// States are destroyed after the scenes, newest first. An interface is not made: it throws until it is installed.
  template <class T>
  static T& Get() {
    if (T* state = Find<T>()) [[likely]] {
      return *state;
    }
    if constexpr (std::is_abstract_v<T>) {
      ThrowNotInstalled(typeid(T));
    } else {
      return Install<T>(std::make_shared<T>());
    }
  }

  /// The app's `T` if it has one.
  template <class T>
  static T* Find() {
    const std::vector<void*>& states = s_current->m_stateByType;
    return s_typeIndex<T> < states.size() ? static_cast<T*>(states[s_typeIndex<T>]) : nullptr;
  }

  /// Makes `state` the app's `T`. This is how a later layer fills an interface that an earlier one declares.
  template <class T>
  static T& Install(std::shared_ptr<T> state) {
    T& installed = *state;
    s_current->Adopt(s_typeIndex<T>, std::move(state));
    return installed;
  }

  /// Runs `beforeFirstScene`, then loads the first scene.
  void Launch(const std::string& firstScene, const Action& beforeFirstScene = {});
  /// Runs one frame, but for drawing; `realSeconds` have passed since the last.
  void Step(double realSeconds);
  /// Draws the frame, if there is a graphics device.
  void Draw();

  void SetPaused(bool paused);
  void SetFocused(bool focused);
  /// Tells every component that the app is about to end. Later frames do nothing.
  void Quit();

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
  struct State {
    size_t typeIndex;
    std::shared_ptr<void> object;
  };

  void Adopt(size_t typeIndex, std::shared_ptr<void> state);
  [[noreturn]] static void ThrowNotInstalled(const std::type_info& type);

  static inline App* s_current = nullptr;
  static inline size_t s_typeCount = 0;
  template <class T>
  static inline const size_t s_typeIndex = s_typeCount++;

  AppDevices m_devices;
  AppOptions m_options;
  std::vector<void*> m_stateByType;
  std::vector<State> m_states;
  int m_targetFrameRate = 60;
  int m_suspensions = 0;
  bool m_paused = false;
  bool m_quitting = false;
};
