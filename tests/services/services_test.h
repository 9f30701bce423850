#pragma once

#include "engine/scene/template.h"
#include "services/local/report_log.h"
#include "services/player_account.h"
#include "services/sdk_init.h"
#include "support/engine_test.h"

inline void PrintTo(const CustomEventArgs& arg, std::ostream* out) { *out << arg.m_evtKey << '=' << arg.m_evtValue; }
inline void PrintTo(const SentReport& report, std::ostream* out) {
  *out << report.provider << ' ' << report.event << ' ' << testing::PrintToString(report.params);
}

class FakeAccount final : public PlayerAccount {
 public:
  /// Runs once, inside the next reading of the level.
  Action onNextLevelRead;
  bool grants = true;
  List<int> grantedPacks;

  int Level() override {
    if (const Action action = std::exchange(onNextLevelRead, {})) action();
    return 7;
  }
  bool GrantStorePack(int packId) override {
    if (grants) grantedPacks.push_back(packId);
    return grants;
  }
  std::string PackName(int packId) override { return fmt::format("pack_{}", packId); }
};

/// The services on their stand-ins, for a player of level 7.
class ServicesTest : public EngineTest {
 protected:
  ServicesTest() {
    InstallServices();
    App::Install<PlayerAccount>(m_account);
    Templates::Add({SDKInit::kTemplateName, [](SceneObject& object) { AddServiceComponents(object); }});
  }

  /// Launches, waits for the ads and the fetch, and forgets what that reported and logged.
  void LaunchAndSettle() {
    SDKInit::RuntimeInit();
    RunFrames(10);
    ReportLog::Take();
    m_log.clear();
  }

  /// The names of the events since reports were last taken, as the first provider sent them.
  static List<std::string> TakeEvents() {
    List<std::string> events;
    for (const SentReport& report : ReportLog::Take()) {
      if (report.provider == "TDSDK") events.push_back(report.event);
    }
    return events;
  }

  List<std::string> LinesWith(std::string_view text) const {
    List<std::string> lines;
    for (const LogLine& line : m_log) {
      if (line.text.find(text) != std::string::npos) lines.push_back(line.text);
    }
    return lines;
  }

  std::shared_ptr<FakeAccount> m_account = std::make_shared<FakeAccount>();
};
