/*
 * Turns exceptions into lines and passes each line to the hooks held by the app's Log; without an
 * app, lines are dropped.
 */
#include "engine/core/log.h"

#include "engine/core/app_states.h"
#include "engine/core/type_name.h"

void Log::Exception(const std::exception& error, std::string_view where) {
  // emplace(...).second is false for a text already in the set, so a repeat ends here.
  if (dynamic_cast<const MissingEntry*>(&error) && AppStates::Exists() &&
      !AppStates::Get<Log>().m_toldMissing.emplace(error.what()).second) {
    return;
  }
  Write({LogKind::Exception, Describe(error), std::string(where)});
}

void Log::Write(const LogLine& line) {
  if (!AppStates::Exists()) return;
  // A copy, since a hook may add another.
  for (const Hook& hook : std::vector(AppStates::Get<Log>().m_hooks)) hook(line);
}

void Log::AddHook(Hook hook) { AppStates::Get<Log>().m_hooks.push_back(std::move(hook)); }

std::string Describe(const std::exception& error) { return TypeName(typeid(error)) + ": " + error.what(); }
