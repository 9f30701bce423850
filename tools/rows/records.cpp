/*
 * Builds the records that the sweep copies for its launches, by playing the game itself with its
 * built tables. The played record goes through every script of kModules in one driver, so that
 * later modules meet what earlier ones spent and won; the other record is only brought to the
 * level. Any step that fails ends the whole build with an exception.
 */
#include "rows/records.h"

#include <fmt/format.h>

#include <stdexcept>

#include "driver/driver.h"
#include "rows/play.h"
#include "state/inventory/obj_bag.h"

namespace fs = std::filesystem;

namespace {

// Each script begins at home, where the one before it was brought back to. A "video" step stands
// right after the tap that brings the video up, since WatchVideo soon gives up. A reward needs no
// step, as RunScript collects it before the next one, but a checkout needs its Confirm.
const std::pair<std::string_view, Script> kModules[] = {
    {"sign-in", {"SignInEntry/SignIn", "Claim"}},
    {"wheel", {"SpinEntry/Spin", "FreeWheel/Spin", "wait 8", "VideoWheel/Spin", "video", "wait 8"}},
    {"slots", {"SlotsEntry/Slots", "FreeSpin", "wait 8", "CoinSpin", "wait 8", "VideoSpin", "video", "wait 8"}},
    {"online box", {"wait 65", "ChestEntry/Chest"}},
    {"starter challenge", {"ChallengeEntry/Challenge", "Ladder/Level1", "Actions/Video", "video"}},
    {"score bonus", {"BonusEntry/Bonus", "ScoreBonusPopUp/Frame/Actions/Video", "video"}},
    {"starter pack", {"NewcomerEntry/Newcomer", "Goods/Buy", "Checkout/Frame/Actions/Confirm"}},
    {"shop", {"ShopEntry/Shop", "LuckyBag/Free", "Offer7030101/Buy", "Offer7030201/Video", "video"}},
    {"coin pack", {"ShopEntry/Shop", "Pack70102/Buy", "Checkout/Frame/Actions/Confirm"}},
    {"room", {"RoomEntry/Room", "Room/Decorate", "Rug/Choices/Controls/Buy", "WayBack/Done"}},
    {"skins",
     {"ClosetEntry/Closet", "Skin4020206", "Stage/Actions/Buy", "Actions/Wear", "Skin4020211", "Stage/Actions/Video",
      "video", "Actions/Wear"}},
    {"boosts", {"ClosetEntry/Closet", "Tabs/Upgrades", "Boost4070300/Buy", "Boost4070100/Buy"}},
    {"floors", {"ClosetEntry/Closet", "Tabs/Floors", "Floor4", "video"}},
    {"profile", {"Home/Profile", "Player/Avatar"}},
    {"league", {"LeagueEntry/League", "match Standing"}},
    {"zoo race", {"RaceEntry/Race", "match Board/Actions"}},
    {"endless", {"Home/Play", "match Endless"}},
    {"time", {"Home/Play", "match Time"}},
    {"ranking", {"Home/Play", "match Ranking"}},
    {"team", {"Home/Play", "match Team"}},
    {"speed", {"Home/Play", "match Speed"}},
    {"awards", {"AwardsEntry/Awards", "Award1/Claim", "Award3/Claim"}},
};

/// Plays every module once into `dataFolder`, with a purse that buys what it tries. Gives the clock at the end.
DateTime BuildPlayedRecord(const fs::path& dataFolder) {
  Driver driver({.app = {.dataFolder = dataFolder, .seed = 1}});
  driver.RelaunchAtLevel(kLevel);
  driver.RelaunchWithRecord([] {
    PlayerBag().Item(GameConsts::Coin).Add(50000);
    PlayerBag().Item(GameConsts::Star).Add(50);
  });
  driver.WaitUntilReady();
  for (const auto& [name, script] : kModules) {
    try {
      RunScript(driver, script);
    } catch (const std::exception& error) {
      // Names the module, since a step such as "video" stands in many scripts and would not tell
      // which of them stopped.
      throw std::runtime_error(fmt::format("the played record: {} went only part of the way: {}", name, error.what()));
    }
    if (!GoHome(driver)) throw std::runtime_error(fmt::format("the played record: no way home after {}", name));
  }
  const List<std::string> errors = driver.TakeErrors();
  if (!errors.empty()) throw std::runtime_error("the played record logged: " + errors.front());
  // Launches on the played record start their clock here, so that it goes on from the end of the
  // play and not from before times that the record holds.
  const DateTime end = DateTime::Now();
  driver.Quit();
  return end;
}

/// A new record brought to the level with every row, into `dataFolder`, for a row that the way to it reads.
void BuildNewRecord(const fs::path& dataFolder) {
  Driver driver({.app = {.dataFolder = dataFolder, .seed = 1}});
  driver.RelaunchAtLevel(kLevel);
  driver.Quit();
}

}  // namespace

// `folder` must exist already, since create_directory makes only the last part of a path.
Records BuildRecords(const fs::path& folder) {
  Records records{.played = folder / "played", .newAtLevel = folder / "new"};
  fs::create_directory(records.played);
  fs::create_directory(records.newAtLevel);
  records.playedEnd = BuildPlayedRecord(records.played);
  BuildNewRecord(records.newAtLevel);
  return records;
}
