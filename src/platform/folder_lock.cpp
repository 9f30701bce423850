/*
 * Claims a folder by locking a file inside it, and keeps the claim for as long as the descriptor
 * stays open.
 */
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace {

/// An empty file whose lock stands for the folder's.
constexpr const char* kLockName = ".lock";

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  const std::filesystem::path path = folder / kLockName;
  m_file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (m_file < 0) throw std::system_error(errno, std::generic_category(), "Cannot open " + path.string());
  // `LOCK_NB` makes a held lock fail at once instead of waiting for the other copy to end.
  if (flock(m_file, LOCK_EX | LOCK_NB) == 0) return;
  // Saved first, since `close` may change `errno`.
  const int cause = errno;
  close(m_file);
  if (cause == EWOULDBLOCK) {
    throw FolderInUse("The game is already running on the data folder " + folder.string() +
                      "; this copy saves nothing and ends");
  }
  throw std::system_error(cause, std::generic_category(), "Cannot lock " + path.string());
}

// Closing the descriptor releases the lock; the file itself stays.
FolderLock::~FolderLock() { close(m_file); }
