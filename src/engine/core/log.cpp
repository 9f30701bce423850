#include "engine/core/log.h"

#include "engine/app/app.h"
#include "engine/core/type_name.h"

void Log::Exception(const std::exception& error, std::string_view where) {
  Write({LogKind::Exception, Describe(error), std::string(where)});
}

void Log::Write(const LogLine& line) {
  if (!App::Exists()) return;
  // A copy, since a hook may add another.
  for (const Hook& hook : std::vector(App::Get<Log>().m_hooks)) hook(line);
}

void Log::AddHook(Hook hook) { App::Get<Log>().m_hooks.push_back(std::move(hook)); }

std::string Describe(const std::exception& error) { return TypeName(typeid(error)) + ": " + error.what(); }
