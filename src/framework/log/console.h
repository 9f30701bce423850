#pragma once

#include <string_view>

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

/// Hands lines to the console by their kind.
class CmdLogger {
 public:
  static void Log(std::string_view text, LogKind kind) {
    switch (kind) {
      case LogKind::Info: return CmdLog(text);
      case LogKind::Warning: return CmdWarning(text);
      case LogKind::Error:
      case LogKind::Exception: return CmdError(text);
    }
  }

  static void CmdLog(std::string_view text) { ConsoleMgr::Instance()->Log(text); }
  static void CmdWarning(std::string_view text) { ConsoleMgr::Instance()->LogWarning(text); }
  static void CmdError(std::string_view text) { ConsoleMgr::Instance()->LogError(text); }
  static void CmdException(const std::exception& error) { ConsoleMgr::Instance()->LogException(Describe(error)); }
};

}  // namespace TL
