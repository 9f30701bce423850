#pragma once

#include "engine/app/files.h"

class DiskFiles final : public Files {
 public:
  std::optional<std::string> Read(const std::filesystem::path& path) const override;
  void Write(const std::filesystem::path& path, std::string_view bytes) override;
};

/// The built content, which lies beside the running program. Throws when it is not there.
std::filesystem::path BuiltContentFolder();
