#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

enum class LogKind { Info, Warning, Error, Exception };

struct LogLine {
  LogKind kind = LogKind::Info;
  std::string text;
  /// Where the line comes from, as far as that is known; the stand-in for a stack trace.
  std::string trace;
};

/// A lookup that found nothing where the data promised something, such as a table's row or a record's entry. Every
/// part that wants it fails, but the log tells of it once: what it says names the table and the id.
class MissingEntry : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

/// The engine's log. It prints nothing itself: the programs, the log file and the tests hook into it.
class Log {
 public:
  using Hook = std::function<void(const LogLine&)>;

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write({LogKind::Info, fmt::format(format, std::forward<Args>(args)...)});
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write({LogKind::Warning, fmt::format(format, std::forward<Args>(args)...)});
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write({LogKind::Error, fmt::format(format, std::forward<Args>(args)...)});
  }
  /// A `MissingEntry` whose text has been told before is not told again.
  static void Exception(const std::exception& error, std::string_view where = {});
  static void Write(const LogLine& line);

  /// `hook` hears every later line, for the life of the app.
  static void AddHook(Hook hook);

 private:
  std::vector<Hook> m_hooks;
  std::set<std::string, std::less<>> m_toldMissing;
};

/// An exception's type and message.
std::string Describe(const std::exception& error);

/// Runs one callback. An error in it is logged and ends only that callback; the result is false then.
template <class Callback>
bool RunContained(std::string_view where, Callback&& callback) {
  try {
    callback();
    return true;
  } catch (const std::exception& error) {
    Log::Exception(error, where);
    return false;
  }
}

/// Runs one callback that fills a part from table rows. A missing row (`MissingEntry`) is logged and ends it: the
/// result is false then, and the part goes without it. Any other error is a fault in the callback, not in the data,
/// and goes on up to the callback that runs this one, which logs it as any error is logged.
template <class Callback>
bool RunUnlessMissing(std::string_view where, Callback&& callback) {
  try {
    callback();
    return true;
  } catch (const MissingEntry& missing) {
    Log::Exception(missing, where);
    return false;
  }
}
