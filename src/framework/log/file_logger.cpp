#include "framework/log/file_logger.h"

#include "engine/app/app.h"
#include "engine/app/files.h"
#include "framework/text/byte_order_mark.h"

TL::FileLogger::FileLogger(const std::filesystem::path& path) {
  try {
    m_file = App::Devices().files->Create(path);
  } catch (const std::exception&) {
    return;  // Logging the failure would come back here.
  }
  Append(kByteOrderMark);
}

TL::FileLogger::~FileLogger() = default;

void TL::FileLogger::ShutDown() { m_file.reset(); }

void TL::FileLogger::Write(std::string_view line) {
  // One piece, so that a line reaches the file whole; the buffer is kept so that a line allocates nothing.
  m_line.assign(line).push_back('\n');
  Append(m_line);
}

void TL::FileLogger::Append(std::string_view bytes) {
  if (!m_file) return;
  try {
    m_file->Append(bytes);
  } catch (const std::exception&) {
    m_file.reset();
  }
}
