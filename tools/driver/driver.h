#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/geometry.h"
#include "engine/core/list.h"
#include "engine/loop/main_loop.h"
#include "scenes/game.h"

class Bot;

struct DriverOptions {
  /// Without a content folder, the built one is used.
  AppOptions app;
  /// The local time at the first launch.
  DateTime now{2027, 1, 4, 10};
  /// The time zone, as the system names one ("Europe/Berlin", or a rule such as "CET-1CEST,M3.5.0,M10.5.0/3"), with
  /// its summer time. Empty keeps UTC, so that a run does not hang on the zone of the machine it runs on.
  std::string zone;
  glm::ivec2 pixels{1280, 720};
  /// What each launch starts.
  std::function<void(MainLoop&)> launch = LaunchGame;
};

/// Runs the real game with no window, on a virtual clock, as fast as the machine allows. It works the game as a player
/// does, with fingers and keys. Positions are pixels from the top left; shown_items.h explains the paths.
///
/// What cannot be done throws, and changes nothing.
class Driver {
 public:
  static constexpr int kFrameRate = 60;

  /// Launches the game. No frame has run yet.
  explicit Driver(DriverOptions options);
  /// Quits as closing the window does.
  ~Driver();

  // Time

  void RunFrames(int count = 1);
  /// The two halves of a frame, for a caller that times the game alone.
  void LetBotAct();
  void StepGame();
  void Wait(double seconds);
  /// Runs frames until `condition` holds; false when it still does not after `maxSeconds`.
  bool WaitUntil(const std::function<bool()>& condition, double maxSeconds);
  /// Whether some control would take a tap, which none does while the game loads.
  static bool IsReady();
  bool WaitUntilReady();
  /// Moves the wall clock alone, forward or back.
  void MoveClock(double seconds);

  // Input. Each call runs the frame that takes it in.

  void Press(int finger, Vec2 pixel);
  void Move(int finger, Vec2 pixel);
  void Release(int finger);
  /// Throws when the control is not shown, is covered, or would ignore the tap.
  void Tap(std::string_view path);
  void TapAt(Vec2 pixel);
  /// Lifts the finger while it still moves, so a quick drag flings.
  void Drag(Vec2 from, Vec2 to, double seconds = 0.5);
  /// Scrolls the object at `path` as near to the middle of its scroll views as they go.
  void ScrollTo(std::string_view path);
  void SetKey(std::string_view name, bool down);
  /// Into the field being edited; throws when there is none.
  void Type(std::string text);

  /// While it is on, a `Bot` steers the player's snake in every frame that runs.
  void SetBot(bool on);

  // The life cycle

  void SetPaused(bool paused);
  /// Afterwards the game can be looked at, or launched again.
  void Quit();
  /// Quits and starts again, on the same data folder and clock. No frame has run yet.
  void Relaunch();
  /// The same without the quit notice, so what was not saved is lost.
  void KillAndRelaunch();

  // The world outside the game, which outlasts a launch as a device does

  /// While on, every ad that the game asks for fails to load, or fails to show.
  void SetAdLoadsFail(bool fail);
  void SetAdShowsFail(bool fail);
  /// The game notices at its next look at the network.
  void SetOnline(bool online);

  // Short cuts that no player has

  /// Lets `change` edit the player record, then launches again, so that everything starts from the changed record.
  void RelaunchWithRecord(const Action& change);
  /// Launches again as a player who has played up to that level and is past the tutorial and the welcome, and waits
  /// until ready. Levels only rise.
  void RelaunchAtLevel(int level);
  /// Saves now, as the game does from time to time. Throws, with what the game logged, when the save failed.
  void Save();

  // Looking

  /// Exceptions, missing assets and error lines since the last call, over all launches.
  List<std::string> TakeErrors() { return std::exchange(m_errors, {}); }
  /// How many there are now, and the first of those that came after, so that a caller can tell whether a step of its
  /// own logged any.
  size_t ErrorCount() const { return m_errors.size(); }
  std::optional<std::string> FirstErrorSince(size_t count) const {
    return m_errors.size() > count ? std::optional(m_errors[count]) : std::nullopt;
  }
  /// Only drawing opens the graphics device.
  void Draw();
  /// Draws one frame into a PNG file.
  void Shot(const std::filesystem::path& file);

 private:
  struct Devices;
  struct Outside {
    bool adLoadsFail = false;
    bool adShowsFail = false;
    bool online = true;
  };

  void Launch();
  /// Tells the stand-ins of the ad network and the network how the world outside is, installing them before a launch.
  void ApplyOutside() const;
  void RequireRunning() const;
  void RequireFinger(int finger, bool down) const;

  DriverOptions m_options;
  List<std::string> m_errors;
  List<int> m_fingersDown;
  Outside m_outside;
  std::unique_ptr<Bot> m_bot;
  std::unique_ptr<Devices> m_devices;
  std::unique_ptr<MainLoop> m_app;
};
