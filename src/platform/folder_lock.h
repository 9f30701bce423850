#pragma once

#include <filesystem>
#include <stdexcept>

/// Another copy of the game holds the folder.
class FolderInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Holds a data folder for one copy of the game while it lives, so that a second copy started on it (a double click)
/// cannot write its saves over the first one's. The system lets go of it when the process ends, however it ends.
class FolderLock {
 public:
  /// Creates the folder when it is missing. Throws `FolderInUse` when another copy holds it.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int m_file;
};
