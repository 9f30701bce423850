/*
 * Keeps the templates by name in one registry for the whole app.
 */
#include "engine/scene/template.h"

#include "engine/app/app.h"

// A name added again overwrites its entry in place, so pointers from `Find` stay good.
void Templates::Add(const Template& objectTemplate) {
  App::Get<Templates>().m_byName.insert_or_assign(objectTemplate.name, objectTemplate);
}

const Template* Templates::Find(std::string_view name) {
  const auto& templates = App::Get<Templates>().m_byName;
  const auto found = templates.find(name);
  return found == templates.end() ? nullptr : &found->second;
}
