/*
 * Serves remote values from a local file in stages: `Fetch` reads the file into `m_fetched`,
 * `Activate` copies that to `m_active`, and `GetInteger` looks there before it turns to the
 * defaults. Fetched numbers therefore have no effect until `Activate` is called.
 */
#include "services/local/local_remote_config.h"

#include "engine/app/app.h"
#include "engine/app/files.h"
#include "engine/app/settings.h"
#include "engine/core/number_text.h"
#include "services/local/next_frame_answers.h"

namespace {

std::optional<RemoteConfigService::Values> ReadValues() {
  std::optional<std::string> text;
  RunContained("reading the remote values",
               [&] { text = App::Devices().files->Read(App::Options().dataFolder / LocalRemoteConfig::kFileName); });
  const std::optional<NamedValues> lines = text ? ParseNamedValues(*text) : std::nullopt;
  if (!lines) return std::nullopt;

  RemoteConfigService::Values values;
  for (const auto& [key, value] : *lines) {
    const std::optional<double> number = ParseDouble(value);
    // One value that is not a finite number rejects the whole file, so a fetch cannot deliver only
    // some of its lines.
    if (!number || !std::isfinite(*number)) return std::nullopt;
    values.Set(key, *number);
  }
  return values;
}

}  // namespace

void LocalRemoteConfig::CheckDependencies(std::function<void(const Dependencies&)> then) {
  AnswerNextFrame([then] { then({true, "Available"}); });
}

void LocalRemoteConfig::Fetch(std::function<void(Outcome)> then) {
  AnswerNextFrame([this, then] {
    const std::optional<Values> values = ReadValues();
    // A failed fetch keeps the numbers of the last good one, which `Activate` can still apply.
    if (values) m_fetched = *values;
    m_lastFetch = {values ? FetchStatus::Success : FetchStatus::Error, DateTime::UtcNow()};
    then(values ? Outcome::Completed : Outcome::Faulted);
  });
}

void LocalRemoteConfig::SetDefaults(Values defaults, Action then) {
  m_defaults = std::move(defaults);
  AnswerNextFrame(std::move(then));
}

void LocalRemoteConfig::Activate(Action then) {
  m_active = m_fetched;
  AnswerNextFrame(std::move(then));
}

int64_t LocalRemoteConfig::GetInteger(const std::string& key) const {
  // An active value wins even when it is 0. The fraction is cut off, so 2.9 gives 2, and a key
  // found in neither set gives 0.
  const double* value = m_active.Contains(key) ? m_active.Find(key) : m_defaults.Find(key);
  return value ? TruncateToInt64(*value) : 0;
}
