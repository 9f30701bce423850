/*
 * Each line is queued and the queue is emptied at once, so lines reach the console in order.
 */
#include "framework/log/console.h"

#include <utility>

namespace TL {

void CmdLogger::HandOver(LogKind kind, std::string_view text) {
  App::Get<CmdLogger>().m_logList.push_back({kind, std::string(text)});
  FlushLog();
}

void CmdLogger::FlushLog() {
  ConsoleMgr& console = *ConsoleMgr::Instance();
  // The list is taken out first, so a line logged during the loop joins a fresh one.
  for (const cacheLog& line : std::exchange(App::Get<CmdLogger>().m_logList, {})) {
    switch (line.type) {
      case LogKind::Info: console.Log(line.msg); break;
      case LogKind::Warning: console.LogWarning(line.msg); break;
      case LogKind::Error: console.LogError(line.msg); break;
      case LogKind::Exception: console.LogException(line.msg); break;
    }
  }
}

}  // namespace TL
