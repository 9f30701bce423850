#pragma once

#include "data/all_tables.h"
#include "engine/app/resources.h"
#include "framework/events/events.h"
#include "services/local/report_log.h"
#include "services/sdk_init.h"
#include "state/all_modules.h"
#include "state/player_record.h"
#include "support/engine_test.h"

using enum EEventType;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kCoin = GameConsts::Coin;
constexpr int kStar = GameConsts::Star;
constexpr int kMagnet = GameConsts::PropMagnetItemID;
constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

// The skins of every test.
constexpr int kDefaultSkin = GameConsts::DefaultSkinID;
constexpr int kRentedSkin = 11;  // three videos for ten minutes
constexpr int kStoreSkin = 12;   // sold as the pack of the same id
constexpr int kGiftSkin = 13;    // not in the closet

/// The record on the real services. It starts from the shipped tables; a test replaces those whose numbers it
/// relies on, so that tuning the game breaks no test. The clock starts on a day at 10:00.
class StateTest : public EngineTest {
 protected:
  StateTest();

  /// Replaces a table from the next launch on.
  template <class Row>
  void UseRows(List<Row> rows) {
    m_tableEdits.push_back([rows] {
      Table<Row> table;
      for (const Row& row : rows) table.Add(row.ID, row);
      const_cast<Table<Row>&>(TableHolder<Row>::Para()) = table;
    });
  }
  void UseShippedTables() { m_tableEdits.clear(); }
  /// Makes `feature` the only one, and opens it at `level`.
  void UseFeature(int feature, int level = 1) { UseRows<SYSTEM_DATA>({{.ID = feature, .UNLOCK_GAMES = level}}); }

  /// Starts the app from what is on the disk. What the last run did not save is lost.
  void Launch();
  /// Saves, stays closed while the clock moves by `seconds`, and launches.
  void Restart(double seconds = 0);
  /// Moves the wall clock alone, then runs long enough for every periodic check to see it.
  void Jump(double seconds);

  /// Records the events of these keys, in this run and in later ones.
  void Watch(std::initializer_list<EEventType> keys);
  List<EEventType> TakeEvents();
  /// The first parameter of the latest watched event of `key`.
  template <class T>
  const T& LastParam(EEventType key) const {
    return m_lastEvents[key]->GetParam1<T>();
  }
  /// The values of one parameter in the reports named `event`, since reports were last taken.
  static List<std::string> TakeReported(std::string_view event, std::string_view parameter);

  static ObjPlayer& Record() { return GameSaver::Record(); }
  static double Coins() { return PlayerBag().Count(kCoin); }

 private:
  void ListenTo(EEventType key);

  List<Action> m_tableEdits;
  List<EEventType> m_watched;
  List<EEventType> m_events;
  OrderedMap<EEventType, std::shared_ptr<const IEvent>> m_lastEvents;
};
