/*
 * Turns a content name into bytes on disk: "Data/SNAKE" is sought as "SNAKE" in the tables folder,
 * if one is set, and then under the content folder.
 */
#include "engine/app/resources.h"

#include "engine/app/app.h"
#include "engine/app/files.h"

std::optional<std::string> Resources::ReadBytes(std::string_view name) {
  constexpr std::string_view kTables = "Data/";
  const Files& files = *App::Devices().files;
  const AppOptions& options = App::Options();
  if (name.starts_with(kTables) && !options.tablesFolder.empty()) {
    if (auto replacement = files.Read(options.tablesFolder / name.substr(kTables.size()))) return replacement;
  }
  return files.Read(options.contentFolder / name);
}
