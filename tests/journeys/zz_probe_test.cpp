/*
 * Starts the game with one row cut from one of its data tables, and prints what it makes of the
 * gap. Each probe names a table, the key to drop and the taps to make; the cut table goes into a
 * temporary folder that the launch options point to. The test body sets no expectations of its
 * own, so the printed lines are what it yields.
 */
#include "data/all_tables.h"
#include "data/codec/tavlo_data_serializer.h"
#include "journeys/match_end_test.h"
#include "platform/disk_files.h"

namespace {

// Reads the built table, copies each row but the one with this id, together with its blank texts,
// and writes the copy under the same file name. An id that is not in the table leaves it whole,
// and a missing file throws from value().
template <class Record>
void Cut(const std::filesystem::path& folder, int id) {
  DiskFiles files;
  const std::string built = files.Read(BuiltContentFolder() / "Data" / Record::kTable).value();
  const Table<Record> full = TavloDataSerializer::Deserialize<Record>(built);
  Table<Record> cut;
  for (const int key : full.Keys())
    if (key != id) cut.Add(key, full[key], full.BlankTexts(key));
  files.Write(folder / Record::kTable, TavloDataSerializer::Serialize(cut));
}

struct Probe {
  const char* name;
  // An instance of Cut for one record type, so the probe's row also chooses the table.
  void (*cut)(const std::filesystem::path&, int);
  int id;
  std::vector<std::string> taps;
};

class ProbeTest : public MatchEndTest, public testing::WithParamInterface<Probe> {
 protected:
  TemporaryFolder m_tables;
};

TEST_P(ProbeTest, P) {
  const Probe& p = GetParam();
  p.cut(m_tables.Path(), p.id);
  // Must be set before Launch(), which starts the game with these options.
  m_options.app.tablesFolder = m_tables.Path();
  try {
    Launch(12);
  } catch (const std::exception& e) { fmt::print("LAUNCH THREW {}\n", e.what()); }
  for (auto& l : TakeErrors()) fmt::print("E0: {}\n", l);
  fmt::print("hub play shown {}\n", IsShown("Pages/Home/Play"));
  for (const auto& t : p.taps) {
    // A path with a leading "?" is looked up instead of tapped: "?Endless/Play" prints whether
    // Endless/Play is shown. Exceptions are printed, so the remaining taps still run.
    try { if (t.starts_with("?")) fmt::print("shown {} {}\n", t, IsShown(t.substr(1))); else Tap(t); } catch (const std::exception& e) { fmt::print("TAP {} threw {}\n", t, e.what()); }
    // Taken after each tap, so that an error is printed beside the tap that led to it.
    for (auto& l : TakeErrors()) fmt::print("E[{}]: {}\n", t, l);
  }
}

INSTANTIATE_TEST_SUITE_P(All, ProbeTest, testing::Values(
  Probe{"slots", Cut<SLOTS_ITEMS_DATA>, 8052003, {"SlotsEntry/Slots"}},
  Probe{"items1", Cut<ITEMS_DATA>, 2010101, {}},
  Probe{"items5", Cut<ITEMS_DATA>, 2010105, {}},
  Probe{"photo", Cut<PLAYER_PHOTO_DATA>, 1, {"Home/Play", "?Endless/Play"}},
  Probe{"shop", Cut<SHOP_ITEMS_DATA>, 7030102, {"ShopEntry/Shop"}},
  Probe{"wheel", Cut<PRIZEWHEEL_DATA>, 8051001, {"SpinEntry/Spin"}},
  Probe{"league", Cut<SYSTEM_DATA>, 1040005, {"LeagueEntry/League"}},
  Probe{"i2020107", Cut<ITEMS_DATA>, 2020107, {"ShopEntry/Shop","ShopPopUp/Close","ClosetEntry/Closet"}},
  Probe{"i2020102", Cut<ITEMS_DATA>, 2020102, {"ShopEntry/Shop","ShopPopUp/Close"}},
  Probe{"i2010103", Cut<ITEMS_DATA>, 2010103, {"ShopEntry/Shop","ShopPopUp/Close"}},
  Probe{"lt3020103", Cut<LEVEL_TYPE_DATA>, 3020103, {"Home/Play"}},
  Probe{"iap7050101", Cut<IAP_DATA>, 7050101, {"ShopEntry/Shop","ShopPopUp/Close","NewcomerEntry/Newcomer"}}),
  [](const testing::TestParamInfo<Probe>& c) { return std::string(c.param.name); });

}  // namespace
