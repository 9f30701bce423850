#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "framework/singleton/singleton.h"

namespace TL {

/// Where an in-game console would plug in. The game ships without one, so the lines end here.
class ConsoleMgr : public Singleton<ConsoleMgr> {
 public:
  void Log(std::string_view /*message*/) {}
  void LogWarning(std::string_view /*message*/) {}
  void LogError(std::string_view /*message*/) {}
  void LogException(std::string_view /*message*/) {}

  /// Set by the first error.
  bool IsOpen = false;
};

/// Hands lines to the console by their kind, oldest first.
class CmdLogger {
 public:
  static void Log(std::string_view text, LogKind kind) {
    HandOver(kind == LogKind::Exception ? LogKind::Error : kind, text);
  }
  /// Unreached: the game never runs this.
  static void CmdLog(std::string_view text) { HandOver(LogKind::Info, text); }
  /// Unreached: the game never runs this.
  static void CmdWarning(std::string_view text) { HandOver(LogKind::Warning, text); }
  /// Unreached: the game never runs this.
  static void CmdError(std::string_view text) { HandOver(LogKind::Error, text); }
  /// Unreached: the game never runs this.
  static void CmdException(const std::exception& error) { HandOver(LogKind::Exception, Describe(error)); }

  /// Gives the console every line that is waiting.
  static void FlushLog();

 private:
  struct cacheLog {
    LogKind type;
    std::string msg;
  };

  static void HandOver(LogKind kind, std::string_view text);

  std::vector<cacheLog> m_logList;
};

}  // namespace TL
