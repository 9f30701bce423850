#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class OpenFile;

namespace TL {

/// A place that log lines go to.
class ILogger {
 public:
  virtual ~ILogger() = default;

  virtual void ShutDown() = 0;
  virtual void Write(std::string_view line) = 0;
};

/// Begins a file anew and hands every line to the system at once, so that a crash loses none. A file that cannot be
/// opened or written is done without.
class FileLogger final : public ILogger {
 public:
  explicit FileLogger(const std::filesystem::path& path);
  ~FileLogger() override;

  void ShutDown() override;
  void Write(std::string_view line) override;

 private:
  /// Writes, or lets go of the file.
  void Append(std::string_view bytes);

  std::unique_ptr<OpenFile> m_file;
  std::string m_line;
};

}  // namespace TL
