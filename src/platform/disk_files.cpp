/*
 * Carries out the game's file operations on the disk through system calls and the standard
 * library. `Descriptor` owns an open file and turns failed calls into exceptions that name the
 * action and the path. `Write` replaces a file whole by way of a draft, while a file from `Create`
 * is emptied at once and grows in place with each `Append`.
 */
#include "platform/disk_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace {

namespace fs = std::filesystem;

/// No file of ours comes near this; a larger one is damaged, and must not fill the memory.
constexpr uintmax_t kMaxFileSize = 64 << 20;

/// A file opened by the system, whose failures throw.
class Descriptor {
 public:
  Descriptor(fs::path path, int flags)
      : m_path(std::move(path)), m_file(open(m_path.c_str(), flags | O_CLOEXEC, 0644)) {
    // A constructor that throws gets no destructor call, so -1 is never closed.
    if (m_file < 0) Fail("open");
  }
  ~Descriptor() { close(m_file); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  std::string ReadUpTo(size_t size) {
    std::string bytes(size, '\0');
    size_t done = 0;
    while (done < size) {
      const ssize_t count = read(m_file, bytes.data() + done, size - done);
      // The end came early, as when the file shrank after it was measured. The result is then cut
      // to what was read.
      if (count == 0) break;
      done += Transferred(count, "read");
    }
    bytes.resize(done);
    return bytes;
  }

  // The system may take only part of the bytes: if 4 of 10 are written, the next round offers the
  // other 6.
  void WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) bytes.remove_prefix(Transferred(write(m_file, bytes.data(), bytes.size()), "write"));
  }

  void WriteDurably(std::string_view bytes) const {
    WriteAll(bytes);
    if (fsync(m_file) != 0) Fail("flush");
  }

 private:
  // A call interrupted by a signal counts as 0 bytes moved, so the caller's loop simply tries
  // again.
  size_t Transferred(ssize_t count, const char* action) const {
    if (count < 0 && errno != EINTR) Fail(action);
    return count < 0 ? 0 : static_cast<size_t>(count);
  }

  [[noreturn]] void Fail(const char* action) const {
    const int cause = errno;  // Building the message may change it.
    throw std::system_error(cause, std::generic_category(), std::string("Cannot ") + action + " " + m_path.string());
  }

  // Must stay above `m_file`, whose initializer reads it.
  fs::path m_path;
  int m_file;
};

/// Unbuffered: each piece is a write of its own.
class OpenDiskFile final : public OpenFile {
 public:
  explicit OpenDiskFile(const fs::path& path) : m_file(path, O_WRONLY | O_CREAT | O_TRUNC) {}

  void Append(std::string_view bytes) override { m_file.WriteAll(bytes); }

 private:
  Descriptor m_file;
};

void CreateFolderOf(const fs::path& path) {
  // A bare file name has no parent, and there is no folder to create for it.
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
}

}  // namespace

std::optional<std::string> DiskFiles::Read(const fs::path& path) const {
  if (!fs::exists(path)) return std::nullopt;
  const uintmax_t size = fs::file_size(path);
  if (size > kMaxFileSize) throw std::system_error(std::make_error_code(std::errc::file_too_large), path.string());
  return Descriptor(path, O_RDONLY).ReadUpTo(size);
}

void DiskFiles::Write(const fs::path& path, std::string_view bytes) {
  CreateFolderOf(path);
  // Lies in the same folder as the target, because a rename cannot cross file systems.
  const fs::path draft = path.string() + ".tmp";
  try {
    Descriptor(draft, O_WRONLY | O_CREAT | O_TRUNC).WriteDurably(bytes);
    // The draft is flushed and closed by now. Renaming it earlier could leave a partly written
    // file under the real name after a crash.
    fs::rename(draft, path);
  } catch (const std::system_error&) {
    // Reached after a failed rename too, since `filesystem_error` is a `system_error`.
    unlink(draft.c_str());
    throw;
  }
}

std::unique_ptr<OpenFile> DiskFiles::Create(const fs::path& path) {
  CreateFolderOf(path);
  return std::make_unique<OpenDiskFile>(path);
}

std::optional<uintmax_t> DiskFiles::Size(const fs::path& path) const {
  if (!fs::is_regular_file(path)) return std::nullopt;
  return fs::file_size(path);
}

void DiskFiles::Rename(const fs::path& from, const fs::path& to) { fs::rename(from, to); }

void DiskFiles::Remove(const fs::path& path) { fs::remove(path); }

fs::path BuiltContentFolder() {
  // Follows the link to the running program, so the working directory does not matter.
  fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "content";
  if (!fs::is_directory(folder)) throw std::runtime_error("The content folder " + folder.string() + " is missing");
  return folder;
}
