/*
 * Reads four switches from a settings file and logs a note for some of those that are on. Start
 * stores the result in the app's ATTHelper, where GetSettings finds it.
 */
#include "framework/att/att_helper.h"

#include "engine/app/app.h"
#include "engine/app/resources.h"
#include "engine/app/settings.h"
#include "framework/log/debugger.h"

namespace ATT {
namespace {

std::optional<ATTSettings> LoadSettings() {
  const std::optional<std::string> text = Resources::ReadBytes("ATTSettings.ini");
  // No text and text that does not parse both end as no settings at all, not as settings with
  // everything off.
  std::optional<NamedValues> values = text ? ParseNamedValues(*text) : std::nullopt;
  if (!values) return std::nullopt;
  // Only the exact value "true" switches an option on; any other, such as "1", leaves it off.
  const auto isOn = [&](const std::string& name) { return values->FindOrAdd(name) == "true"; };
  return ATTSettings{isOn("registerForAttribution"), isOn("enableATT"), isOn("firebaseEvents"), isOn("facebookFlag")};
}

void Note(std::string_view step) { TL::Debugger::LogDebug("[TavloLog ATTHelper] {}", step); }

}  // namespace

void ATTHelper::Start() {
  Note("Start");
  // Stored before the check, so a failed read also clears what an earlier start had left.
  const std::optional<ATTSettings>& settings = App::Get<ATTHelper>().m_settings = LoadSettings();
  if (!settings) return TL::Debugger::LogError("[TavloLog ATTHelper] ATTSettings is missing or malformed");
  if (settings->registerForAttribution) Note("RegisterForAttribution");
  if (settings->enableATT) Note("EnableATT");
  if (settings->facebookFlag) Note("FacebookFlag");
}

const std::optional<ATTSettings>& ATTHelper::GetSettings() { return App::Get<ATTHelper>().m_settings; }

void iOSNativePopup::ShowAlert(std::string_view title, std::string_view message, std::string_view /*button*/,
                               const Action& /*completeHandler*/) {
  Log::Warning("Not supported on this platform. Title: {} message: {}", title, message);
}

}  // namespace ATT
