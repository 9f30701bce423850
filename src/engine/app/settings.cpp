/*
 * Two stores of named strings share one line parser, and each is built on the first call that
 * reaches it through `App::Get`. Settings cannot do without their file, so their constructor
 * throws; preferences start empty instead. Changed settings stay in memory, while a changed
 * preference rewrites its whole file.
 */
#include "engine/app/settings.h"

#include <stdexcept>

#include "engine/app/app.h"
#include "engine/app/files.h"
#include "engine/app/resources.h"
#include "engine/core/number_text.h"

namespace {

std::filesystem::path PreferencesPath() { return App::Options().dataFolder / "preferences.ini"; }

}  // namespace

std::optional<NamedValues> ParseNamedValues(std::string_view text) {
  NamedValues values;
  while (!text.empty()) {
    // Takes the newline along with the line. Without one, `find` gives the largest `size_t` and
    // the minimum picks the last character: "a=1" gives 2 + 1 = 3, the whole text. The loop
    // condition keeps `size() - 1` from wrapping.
    const size_t lineLength = std::min(text.find('\n'), text.size() - 1) + 1;
    const std::string_view line = Trimmed(text.substr(0, lineLength));
    text.remove_prefix(lineLength);
    if (line.empty() || line.front() == '#') continue;
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    // Splits at the first "=" alone, so "a = b=c" stores "b=c" under "a".
    values.Set(std::string(Trimmed(line.substr(0, equals))), std::string(Trimmed(line.substr(equals + 1))));
  }
  return values;
}

Settings::Settings() {
  const std::optional<std::string> text = Resources::ReadBytes("settings.ini");
  std::optional<NamedValues> values = text ? ParseNamedValues(*text) : std::nullopt;
  if (!values) throw std::runtime_error("settings.ini is missing or malformed");
  m_values = std::move(*values);
}

const std::string& Settings::Get(const std::string& name) {
  if (const std::string* value = Find(name)) return *value;
  throw std::out_of_range("settings.ini has no " + name);
}

const std::string* Settings::Find(const std::string& name) { return App::Get<Settings>().m_values.Find(name); }
void Settings::Set(const std::string& name, std::string value) {
  App::Get<Settings>().m_values.Set(name, std::move(value));
}
void Settings::Remove(const std::string& name) { App::Get<Settings>().m_values.Remove(name); }

Preferences::Preferences() {
  RunContained("reading the preferences", [this] {
    const std::string text = App::Devices().files->Read(PreferencesPath()).value_or("");
    // One malformed line drops all the stored values, not just its own.
    m_values = ParseNamedValues(text).value_or(NamedValues());
  });
}

int Preferences::GetInt(const std::string& name, int fallback) {
  const std::string* text = App::Get<Preferences>().m_values.Find(name);
  // Text that is not an integer gives the fallback, just as a missing name does.
  return text ? static_cast<int>(ParseInteger(*text).value_or(fallback)) : fallback;
}

void Preferences::SetInt(const std::string& name, int value) {
  NamedValues& values = App::Get<Preferences>().m_values;
  values.Set(name, ToText(value));
  std::string text;
  for (const auto& [key, stored] : values) text += fmt::format("{} = {}\n", key, stored);
  RunContained("writing the preferences", [&] { App::Devices().files->Write(PreferencesPath(), text); });
}
