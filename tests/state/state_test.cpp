/*
 * Rebuilds the app, its services and the player record at each launch, and keeps table edits,
 * watched keys and recorded events in the fixture so that they outlast the app. A test changes
 * time between or during runs and then reads the record or the events.
 */
#include "state/state_test.h"

StateTest::StateTest() {
  const auto money = [](int id) { return ITEMS_DATA{.ID = id, .NAME = "Money", .TYPE = GameConsts::MoneyType}; };
  UseRows<ITEMS_DATA>({money(kCoin), money(kStar), money(kMagnet), money(GameConsts::Energy),
                       money(GameConsts::ActivityCoinItemID), money(GameConsts::ZooRaceCoinMulItem)});
  UseRows<SNAKE_DATA>({{.ID = kDefaultSkin, .UNLOCK_TYPE = 1},
                       {.ID = kRentedSkin, .UNLOCK_TYPE = 3, .WATCH_ADS_COUNT = 3, .ADS_TIME = 600},
                       {.ID = kStoreSkin, .NAME = " Night Owl ", .UNLOCK_TYPE = 3, .IAP_ID = kStoreSkin},
                       {.ID = kGiftSkin, .UNLOCK_TYPE = 5}});
  UseRows<SYSTEM_DATA>({});
}

void StateTest::Launch() {
  Relaunch();
  InstallServices();
  InstallPlayerRecord();
  Templates::Add({SDKInit::kTemplateName, [](SceneObject& object) { AddServiceComponents(object); }});
  // Edits run in the order they were added, so the last rows given for a table win. Listeners
  // follow before RuntimeInit(), so that events raised during startup are recorded too.
  for (const Action& edit : m_tableEdits) edit();
  for (const EEventType key : m_watched) ListenTo(key);
  SDKInit::RuntimeInit();
}

void StateTest::Restart(double seconds) {
  GameSaver::Save();
  m_clock.Move(seconds);
  Launch();
}

void StateTest::Jump(double seconds) {
  m_clock.Move(seconds);
  // This makes 66 frames, enough for a check that runs once a second to come round.
  RunSeconds(1.1);
}

void StateTest::Watch(std::initializer_list<EEventType> keys) {
  for (const EEventType key : keys) {
    m_watched.push_back(key);
    ListenTo(key);
  }
}

List<EEventType> StateTest::TakeEvents() { return std::exchange(m_events, {}); }

List<std::string> StateTest::TakeReported(std::string_view event, std::string_view parameter) {
  List<std::string> values;
  for (const SentReport& report : ReportLog::Take()) {
    // Taking the reports empties the log, so those skipped here are gone for a later call with
    // another event name.
    if (report.provider != "TDSDK" || report.event != event) continue;
    for (const CustomEventArgs& arg : report.params) {
      if (arg.m_evtKey == parameter) values.push_back(arg.m_evtValue);
    }
  }
  return values;
}

void StateTest::ListenTo(EEventType key) {
  Listen(key, this, [this, key](const IEvent& event) {
    m_events.push_back(key);
    // The clone keeps the parameters readable after the handler has returned.
    m_lastEvents.Set(key, event.Clone());
  });
}
