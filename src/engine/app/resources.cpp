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

void Resources::AddTemplate(const Template& objectTemplate) {
  App::Get<Resources>().m_templates.insert_or_assign(objectTemplate.name, objectTemplate);
}

const Template* Resources::FindTemplate(std::string_view name) {
  const auto& templates = App::Get<Resources>().m_templates;
  const auto found = templates.find(name);
  return found == templates.end() ? nullptr : &found->second;
}
