/*
 * Keeps named texts as files in the app's data folder. With a password they pass through the save
 * envelope; without one they are plain text behind a byte-order mark. A file must therefore be
 * loaded under the same password setting it was saved with.
 */
#include "framework/save/save_files.h"

#include "engine/app/app.h"
#include "engine/app/files.h"
#include "framework/save/save_envelope.h"
#include "framework/save/save_format_error.h"
#include "framework/text/byte_order_mark.h"
#include "framework/toolbox/file_helper.h"

namespace {

/// Some fifty times the size of a veteran's save.
constexpr int64_t kMaxFileSize = 8 << 20;

}  // namespace

void SaveFiles::Save(std::string_view name, std::string_view json) const {
  App::Devices().files->Write(PathOf(name), m_password ? SealSave(json, *m_password) : WithByteOrderMark(json));
}

std::optional<std::string> SaveFiles::Load(std::string_view name) const {
  // Checked before reading, so that an oversized file is not taken into memory.
  if (TL::FileHelper::GetFileSize(PathOf(name)) > kMaxFileSize) throw SaveFormatError("The file is too large");
  const std::optional<std::string> file = App::Devices().files->Read(PathOf(name));
  if (file) return m_password ? OpenSave(*file, *m_password) : std::string(WithoutByteOrderMark(*file));
  Log::Warning(
      "The specified identifier ({}) does not exists. please use Exists () to check for existent before calling Load.\n"
      "returning the default(T) instance.",
      name);
  // A file that gives no content yields nullopt, whereas one that does not open throws from
  // OpenSave.
  return std::nullopt;
}

bool SaveFiles::Exists(std::string_view name) { return App::Devices().files->Size(PathOf(name)).has_value(); }

std::filesystem::path SaveFiles::PathOf(std::string_view name) { return App::Options().dataFolder / name; }
