#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

namespace TL {

/// A place that log lines go to.
class ILogger {
 public:
  virtual ~ILogger() = default;

  virtual void ShutDown() = 0;
  virtual void Write(std::string_view line) = 0;
};

/// Begins a file anew and flushes every line, so that a crash loses none. A file that cannot be opened is done without.
class FileLogger final : public ILogger {
 public:
  explicit FileLogger(const std::filesystem::path& path);

  void ShutDown() override { m_file.close(); }
  void Write(std::string_view line) override { m_file << line << '\n' << std::flush; }

 private:
  std::ofstream m_file;
};

}  // namespace TL
