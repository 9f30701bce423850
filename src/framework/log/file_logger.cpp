#include "framework/log/file_logger.h"

#include "framework/text/byte_order_mark.h"

TL::FileLogger::FileLogger(const std::filesystem::path& path) {
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  m_file.open(path, std::ios::binary);
  m_file << kByteOrderMark << std::flush;
}
