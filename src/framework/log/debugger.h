#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/core/log.h"

namespace TL {

class ILogger;

/// The game's way to the engine log, with the time in front of each line. Only errors are written unless a switch is
/// turned on. From its first use it also copies the whole engine log to "Debug.log" in the data folder.
class Debugger {
 public:
  static constexpr size_t kHistoryLength = 16;

  template <class... Args>
  static void Log(fmt::format_string<Args...> format, Args&&... args) {
    if (Get().logSwitch) Write(LogKind::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    if (Get().logSwitch) Write(LogKind::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
    if (Get().isDebug) Write(LogKind::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogKind::Error, format, fmt::make_format_args(args...));
  }
  /// Unreached: the game never runs this.
  static void LogException(const std::exception& error);
  /// Unreached: the game never runs this.
  static void LogWithTime(std::string_view text, LogKind kind);

  /// Unreached: the game never runs this.
  static void Start();
  /// Stops copying the engine log and closes the file.
  /// Unreached: the game never runs this.
  static void ShutDown();
  /// Appends the last lines, oldest first.
  /// Unreached: the game never runs this.
  static void GetHistory(std::string& text);

  /// The app's debugger, for its switches.
  static Debugger& Get();
  Debugger();
  ~Debugger();

  /// Lets information and warning lines through.
  bool logSwitch = false;
  /// Lets debug lines through.
  bool isDebug = false;
  ::Log::Hook OnLogCallBack;

 private:
  static void Write(LogKind kind, fmt::string_view format, fmt::format_args args);
  void LogCallBack(const LogLine& line);
  void AddToHistory(const std::string& text);

  std::deque<std::string> m_history;
  std::unique_ptr<ILogger> m_fileLogger;
  bool m_isStart = true;
};

}  // namespace TL
