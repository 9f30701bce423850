/*
 * Sends the game's lines to the engine log and copies every line of that log back out through a
 * hook. Write only formats and passes on; LogCallBack, run by the hook while `m_isStart` holds,
 * feeds the console, the file, OnLogCallBack and the history.
 */
#include "framework/log/debugger.h"

#include "engine/app/app.h"
#include "engine/core/date_time.h"
#include "framework/log/console.h"
#include "framework/log/file_logger.h"

namespace TL {

Debugger::Debugger() : m_fileLogger(std::make_unique<FileLogger>(App::Options().dataFolder / "Debug.log")) {
  ::Log::AddHook([](const LogLine& line) {
    // The hook holds no pointer and looks the debugger up for each line, so it does nothing when
    // there is none.
    auto* debugger = App::Find<Debugger>();
    if (debugger && debugger->m_isStart) debugger->LogCallBack(line);
  });
}

Debugger::~Debugger() = default;

Debugger& Debugger::Get() { return App::Get<Debugger>(); }

void Debugger::Write(LogKind kind, fmt::string_view format, fmt::format_args args) {
  Get();  // The first use opens the file.
  const TimeSpan time = DateTime::Now().TimeOfDay();
  ::Log::Write({kind, fmt::format("[{:02}:{:02}:{:02}.{:03}]: {}", time.Hours(), time.Minutes(), time.Seconds(),
                                  time.Milliseconds(), fmt::vformat(format, args))});
}

void Debugger::LogException(const std::exception& error) {
  Get();
  ::Log::Exception(error);
}

void Debugger::LogWithTime(std::string_view text, LogKind kind) {
  switch (kind) {
    case LogKind::Info: return Log("{}", text);
    case LogKind::Warning: return LogWarning("{}", text);
    case LogKind::Error:
    case LogKind::Exception: return LogError("{}", text);
  }
}

void Debugger::Start() {
  // The flag begins as true, so this logs only after a ShutDown.
  if (!std::exchange(Get().m_isStart, true)) Log("Debugger start");
}

void Debugger::ShutDown() {
  // Cleared before the closing line, which therefore reaches the engine log but not the file.
  Get().m_isStart = false;
  Log("Debugger ShutDown");
  Get().m_fileLogger->ShutDown();
}

void Debugger::GetHistory(std::string& text) {
  for (const std::string& line : Get().m_history) text += line + '\n';
}

void Debugger::LogCallBack(const LogLine& line) {
  const auto copy = [&](const std::string& text) {
    CmdLogger::Log(text, line.kind);
    m_fileLogger->Write(text);
  };
  copy(line.text);
  const bool isError = line.kind == LogKind::Error || line.kind == LogKind::Exception;
  if (isError && line.text.find("java") == std::string::npos) ConsoleMgr::Instance()->IsOpen = true;
  if (line.kind != LogKind::Info && !line.trace.empty()) copy(line.trace);
  // Called before the line joins the history, so a GetHistory from here does not include it yet.
  if (OnLogCallBack) OnLogCallBack(line);
  AddToHistory(line.text);
}

void Debugger::AddToHistory(const std::string& text) {
  // Dropping first keeps the deque at 16 lines: the 17th pushes out the first.
  if (m_history.size() == kHistoryLength) m_history.pop_front();
  m_history.push_back(text);
}

}  // namespace TL
