/*
 * Checks the whole player record on the shipped tables: how a new one is filled, how it survives a
 * restart and how older or damaged saves are taken in. Some tests compare or search the JSON text
 * of the record. Others write a save by hand and launch on it, which shows what loading adds,
 * resets or refuses.
 */
#include <regex>

#include "engine/app/settings.h"
#include "framework/save/game_saver_storage.h"
#include "state/state_test.h"

namespace {

class RecordTest : public StateTest {
 protected:
  RecordTest() { UseShippedTables(); }

  // Writes the file directly and encodes it with the password from the settings, as the game has
  // to decode it again. GameSaver is left out, so the backup made by an earlier save stays as it
  // was.
  static void WriteMainSave(std::string_view json) {
    SaveFiles files;
    files.EncodeWith(Settings::Get("save.password"));
    files.Save(GameSaverConstant::g_identifier, json);
  }

  /// The record's text without the launch count and the live ranking, which every launch changes.
  static std::string LastingJson() {
    // The cut runs from one key to the other and relies on tile being written right after rank. A
    // member placed between them would vanish from the comparison unnoticed. The closing quote in
    // the key keeps rankingChart from matching.
    std::string json = GameSaver::RecordJson();
    const size_t ranking = json.find(R"("rank":)");
    json.erase(ranking, json.find(R"("tile":)") - ranking);
    return std::regex_replace(json, std::regex(R"("gameTimes":\d+)"), "");
  }
};

TEST_F(RecordTest, ANewPlayerStartsFromTheShippedTables) {
  Launch();
  RunSeconds(2);

  for (const auto& item : DICT_ITEMS::Para()) EXPECT_EQ(PlayerBag().Item(item.ID).count, item.INIT_COUNT);
  // A first launch reports one starting amount for each row of the item table. A restart reports
  // none, as the next test checks.
  EXPECT_EQ(TakeReported("item_sum", "item_number").Count(), DICT_ITEMS::Para().Count());
  EXPECT_EQ(PlayerSkins().CurrentUseItem(), kDefaultSkin);
  EXPECT_EQ(Record().tile->gameTimes, 1);
  EXPECT_EQ(Record().achievement->Count(AchievementType::LoginDay), 1);
  EXPECT_TRUE(Record().newcomerPackage->giftPackActive);
  EXPECT_TRUE(DICT_IAP::Para().Contains(Record().newcomerPackage->giftID));
  EXPECT_TRUE(Record().shop->m_isDailyPackFree);
  // Launching and running for two seconds has not written a save, so a new player has no file yet.
  EXPECT_FALSE(SaveFiles::Exists(GameSaverConstant::g_identifier));
}

TEST_F(RecordTest, SurvivesARestartUnchangedWithEveryFeatureOpen) {
  Launch();
  // Enough experience followed by the way home opens the features, and the events after it put
  // state into them, so that the comparison covers more than starting values.
  Record().achievement->GetExp(1000);
  Raise(Game_BackHome);
  Raise(Logic_SignDay);
  Raise(Logic_ScoreBouns_WatchOrBuy, true);
  ASSERT_TRUE(Record().zooRace->IsActivityOpen());
  const std::string before = LastingJson();

  Restart();

  EXPECT_EQ(LastingJson(), before);
  EXPECT_THAT(TakeReported("item_sum", "item_number"), IsEmpty());
  const ObjRankingChart& league = *Record().rankingChart;
  EXPECT_EQ(league.items.Count(), DICT_RANK::Para().Count() + 1);
  // This compares the entries themselves and not their contents: after loading, the list and the
  // player member must still share one object, or a change to one would miss the other.
  EXPECT_EQ(league.GetItem(-1), league.player);
  // A place of 0 or more means that the entry was found, so the tier's list refers to entries of
  // the full list and not to copies.
  for (const auto& entry : league.currentDanItems) EXPECT_GE(league.GetAllRanking(entry), 0);
  EXPECT_EQ(Record().house->currentRoom, Record().house->rooms.front());
}

TEST_F(RecordTest, WritesTheFormsThatOtherReadersExpect) {
  Launch();
  const std::string json = GameSaver::RecordJson();

  // The fragments fix the details of the format: whole floats keep their .0, enums are written by
  // name, integer keys turn a dictionary into a list of Key and Value, absent objects are null and
  // shared ones become a $ref.
  for (const char* part : {
           R"("isVibrate":true,"audioSetting":{"totalVolume":1.0,)",
           R"("levels":{},"house":{"lvl":1,"exp":0.0,)",
           R"("currentRoom":{"$ref":")",
           R"("mapItemDict":[{"Key":1,"Value":{"ItemType":1,"ItemWatchCount":0}},)",
           R"("shopCoin":null,"shopDiamond":{"shopItems":[{"tableId":)",
           R"("shopSpecialofferPack":{"items":[)",
           R"("m_id":-1,"m_score":0,"m_name":"Player","m_raiseTime":null,"m_raise":null)",
           R"("m_achievementDict":{"None":0,"GetCoin":0,)",
           R"("startTime":"9999-12-31T23:59:59.9999999","endTime":"0001-01-01T00:00:00.0000000")",
           R"("interstital":{"m_status":"Ready","m_isEnable":true,"m_gameCount":0})",
           R"("m_luckyItemDescriptionDict":{},)",
           R"("m_ID":""},"levelIdx":null})",
           R"("COMMENT":null}],"maxProb":)",
           R"("isGaming":false,"gameMode":"Infinity"})",
       }) {
    EXPECT_NE(json.find(part), std::string::npos) << part;
  }
}

TEST_F(RecordTest, AnOlderSaveGetsFirstRunValuesAndNewRows) {
  // Most parts are absent here, which is allowed: they take the values of a first run. A part that
  // is present but null is another matter, as the last test shows.
  WriteMainSave(R"({"isGaming":true,"gameMode":"Ranking","achievement":{"m_level":4},)"
                R"("bag":{"items":[{"itemID":2010101,"count":7.0}]}})");
  Launch();

  EXPECT_EQ(Coins(), 7);
  // The save knows one item, and loading adds the other rows of the table without touching the 7
  // coins.
  EXPECT_EQ(PlayerBag().items.Count(), DICT_ITEMS::Para().Count());
  EXPECT_EQ(Record().achievement->m_level, 4);
  EXPECT_EQ(Record().achievement->Count(AchievementType::Kill), 0);
  EXPECT_EQ(Record().information->m_nickName, "Player");
  // A launch starts outside a game, so the saved isGaming and gameMode are replaced and not
  // restored.
  EXPECT_FALSE(Record().isGaming);
  EXPECT_EQ(Record().gameMode, GameMode::Infinity);
}

TEST_F(RecordTest, ASaveWithoutAPartThatTheGameNeedsFallsBackOnTheBackup) {
  Launch();
  Record().information->m_nickName = "Backed up";
  // This provides the good copy, known by its nickname, that each damaged save below has to fall
  // back on.
  GameSaver::Save();

  for (const char* damaged : {R"({"bag":null})", R"({"shop":{"shopSnakeSkin":null}})",
                              R"({"zooRace":{"activityTimer":null}})", R"({"rankingChart":{"player":null}})"}) {
    WriteMainSave(damaged);
    Launch();
    // One missing part, even one nested inside another, discards the whole main save. The nickname
    // then comes from the backup, and one error is logged.
    EXPECT_EQ(Record().information->m_nickName, "Backed up") << damaged;
    EXPECT_EQ(TakeErrors().Count(), 1) << damaged;
  }
}

}  // namespace
