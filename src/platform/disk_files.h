#pragma once

#include "engine/app/files.h"

class DiskFiles final : public Files {
 public:
  std::optional<std::string> Read(const std::filesystem::path& path) const override;
  void Write(const std::filesystem::path& path, std::string_view bytes) override;
  std::unique_ptr<OpenFile> Create(const std::filesystem::path& path) override;
  std::optional<uintmax_t> Size(const std::filesystem::path& path) const override;
  void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  void Remove(const std::filesystem::path& path) override;
};

/// The built content, which lies beside the running program. Throws when it is not there.
std::filesystem::path BuiltContentFolder();
