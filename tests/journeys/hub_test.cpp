/*
 * Plays the hub through taps, waits and raised events, and checks what the screens, the saved
 * record and the reports then say. Each test launches the game itself, often at a chosen level,
 * because the level decides which modes and entries are open. A mode is entered from the picker
 * and left by raising the exit event, after which a short wait lets the hub return. Taking the
 * reports also empties them, so some tests take them only to drop earlier lines before the step
 * they check.
 */
#include "arena/match/snake_manager.h"
#include "arena/player/snake_player.h"
#include "data/mode_tables.h"
#include "data/snake_tables.h"
#include "engine/app/screen.h"
#include "engine/draw/camera.h"
#include "engine/ui/slider.h"
#include "home/hub/ui_start_menu.h"
#include "services/local/local_ad_network.h"
#include "state/activities/obj_activity_zoo_race.h"
#include "state/league/obj_ranking_chart.h"
#include "state/obj_player.h"
#include "state/progress/obj_achievement.h"
#include "state/shop/obj_shop_snake_skin.h"
#include "support/game_test.h"
#include "support/table_cut.h"

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

namespace {

class HubTest : public GameTest {
 protected:
  static SnakeManager& Match() { return *SnakeManager::Instance(); }

  void PickMode(std::string_view button) {
    Tap("Home/Play");
    Tap(button);
  }

  void LeaveMatch() {
    // Raising the event skips the exit box, and the wait gives the hub time to come back before
    // the next tap.
    Raise(EEventType::Logic_GameMode_Exit);
    Wait(0.5);
  }

  static void GainLevelsUpTo(int level) {
    // Each pass pays the whole need of the current level, so it gains at least one: from 4 to 6,
    // row 4 is paid and then row 5. A level already reached pays nothing. Going through GetExp,
    // not writing m_level, lets the locks and announcements follow.
    ObjAchievement& progress = *GameSaver::Record().achievement;
    while (progress.m_level < level) progress.GetExp(DICT_PLAYER_LEVEL::Para()[progress.m_level].EXP);
  }
};

TEST_F(HubTest, EachCardStartsItsModeAndLeavingComesHome) {
  // The team mode is left out because its card does not start a match at once; it is checked after
  // the loop.
  constexpr std::pair<const char*, GameMode> kCards[] = {
      {"Endless/Play", GameMode::Infinity}, {"Time/Play", GameMode::Time},     {"Speed/Play", GameMode::Speed},
      {"Ranking/Play", GameMode::Ranking},  {"Race/Play", GameMode::Activity},
  };
  Launch(12);
  for (const auto& [card, mode] : kCards) {
    SCOPED_TRACE(card);
    PickMode(card);
    EXPECT_TRUE(Match().m_isGaming);
    EXPECT_EQ(GameSaver::Record().gameMode, mode);
    // The mode rows follow the order of GameMode, so a row's ID is an offset from the endless one.
    // A mode added to the enum and not to the table in the same place would break this sum.
    EXPECT_EQ(Match().ModeRow().ID, GameConsts::GameModeInfinityID + static_cast<int>(mode));
    // AI_MAX_COUNT includes the player: a row of 10 means 9 rivals.
    EXPECT_EQ(Match().Rivals().Count(), Match().ModeRow().AI_MAX_COUNT - 1);
    EXPECT_FALSE(IsShown("Pages/Home") || IsShown("Pages/Modes"));
    LeaveMatch();
  }

  // A team match waits for its matching to end.
  PickMode("Team/Play");
  EXPECT_FALSE(Match().m_isGaming);
  Raise(EEventType::Logic_UIStartMenu_EnterTeam);
  EXPECT_TRUE(Match().m_isGaming);
  EXPECT_EQ(Match().m_currentGameMode, GameMode::Team);
}

TEST_F(HubTest, OnlyARankedMatchCostsTheEntryFee) {
  constexpr int kScore = 700;
  // The score has to cover the fee in full, since the last check expects it to fall by exactly
  // that much: a fee of 100 would leave 600.
  Launch(10, [] { GameSaver::Record().rankingChart->player->m_score = kScore; });
  const ObjRankingChart& league = *GameSaver::Record().rankingChart;
  PickMode("Endless/Play");
  EXPECT_EQ(league.player->m_score, kScore);
  LeaveMatch();
  PickMode("Ranking/Play");
  EXPECT_GT(league.m_playerCostScore, 0);
  EXPECT_EQ(league.player->m_score, kScore - league.m_playerCostScore);
}

TEST_F(HubTest, ALockedModeTakesNoTapsUntilItsLevelIsReached) {
  Launch(4);
  Tap("Home/Play");
  EXPECT_EQ(TextAt("Team/Lock/Footer/Level"), "Lv.5");
  // Tap throws when its target takes no taps, which tells a locked button from one that merely has
  // no effect.
  EXPECT_ANY_THROW(Tap("Team/Play"));
  EXPECT_ANY_THROW(Tap("Team/Bonus"));
  EXPECT_FALSE(IsShown("Time/Lock"));

  // The picker stays open while the level rises, so the lock must go without the page being opened
  // again.
  GainLevelsUpTo(5);
  EXPECT_FALSE(IsShown("Team/Lock"));
  EXPECT_TRUE(IsShown("Speed/Lock"));
}

TEST_F(HubTest, TheRaceIsOnOfferFromItsUnlockUntilItsTimeIsUp) {
  // One level short of the unlock, so that the race opens during the match below and is announced
  // on the way home.
  Launch(11);
  Tap("Home/Play");
  EXPECT_FALSE(IsShown("Cards/Race"));
  Tap("Endless/Play");
  GainLevelsUpTo(12);
  LeaveMatch();
  Tap("FeatureUnlock/Content/Continue");
  Wait(0.2);
  Tap("Home/Play");
  EXPECT_TRUE(IsShown("Cards/Race"));

  // DURATION_TIME is in minutes and the clock moves in seconds, so 1440 would become 86400. The
  // picker is still open, and the card has to leave it by itself.
  Game().MoveClock(DICT_LEVEL_TYPE::Para()[GameConsts::GameModeActivityID].DURATION_TIME * 60.0);
  Game().RunFrames();
  EXPECT_FALSE(IsShown("Cards/Race"));
}

TEST_F(HubTest, TheHomeReportNamesOnlyTheEntriesOnShow) {
  const auto homeReport = [] {
    const List<std::string> reports = TakeReports();
    const auto home =
        std::ranges::find_if(reports, [](const std::string& line) { return line.starts_with("home_show"); });
    // With no such report the result is an empty string, which fails the checks instead of reading
    // past the end of the list.
    return home == reports.end() ? std::string() : *home;
  };
  Launch(12);
  PickMode("Endless/Play");
  // Drops the lines written so far, so that the report found next belongs to this return home.
  TakeReports();
  LeaveMatch();
  EXPECT_THAT(homeReport(), AllOf(HasSubstr(", Newcomer,"), HasSubstr(", Zoo,")));

  // Both the newcomer offer and the race are over by then.
  PickMode("Endless/Play");
  Game().MoveClock(GameSaver::Record().zooRace->duration);
  Wait(2);
  TakeReports();
  LeaveMatch();
  EXPECT_FALSE(IsShown("NewcomerEntry/Newcomer") || IsShown("RaceEntry/Race"));
  // The two negative checks would also hold for an empty string, so the start of the line is
  // matched as well.
  EXPECT_THAT(homeReport(), AllOf(StartsWith("home_show Coin, Closet, Game, Shop,"), Not(HasSubstr("Newcomer")),
                                  Not(HasSubstr("Zoo"))));
}

TEST_F(HubTest, AVideoGivesEachModeItsHeadStartForOneMatch) {
  Launch(7);
  List<int> extraSeconds;
  // Records the extra seconds with which each timed match starts.
  Listen(EEventType::Logic_GameMode_Time, Scenes::Find<UIStartMenu>(),
         [&](const IEvent& evt) { extraSeconds.push_back(evt.GetParam1<int>()); });
  const auto startWithVideo = [this](std::string_view button) {
    PickMode(button);
    WatchVideo();
  };

  startWithVideo("Time/Bonus");
  LeaveMatch();
  PickMode("Time/Play");
  // One entry for each of the two starts: the bonus, then 0. A bonus that outlived its match would
  // show up twice.
  EXPECT_THAT(extraSeconds, ElementsAre(Match().ModeRow().AD_ADDTIME, 0));
  const int plainLength = Match().m_snakePlayer->Segments().Count();
  LeaveMatch();

  startWithVideo("Endless/Bonus");
  // The plain timed match gives the length to compare with. If that was 10 and the bonus is 20,
  // anything from 28 to 32 passes, which leaves room for small differences between the two starts.
  EXPECT_NEAR(Match().m_snakePlayer->Segments().Count() - plainLength, Match().ModeRow().AD_BIGSNAKE[0], 2);
  LeaveMatch();

  startWithVideo("Speed/Bonus");
  // The camera is read only after this time, when it has reached its wider view.
  Wait(GameConsts::ResurrectDuration);
  EXPECT_FLOAT_EQ(Camera::Main()->OrthographicSize(), Match().ModeRow().AD_ADDFOV);
  EXPECT_THAT(TakeReports(), IsSupersetOf({"gamemode_click speed speed", "video_result free_speedbouns_video 1"}));
}

TEST_F(HubTest, AVideoThatIsCutShortOrMissingStartsNothing) {
  Launch();
  // Set after the launch, so the video loaded by then can still be shown and cut short, while no
  // other can follow it. The second tap on the button is thus the case of a missing video.
  App::Get<LocalAdNetwork>().failLoads = true;
  PickMode("Endless/Bonus");
  CloseVideoEarly();
  TakeReports();
  Tap("Endless/Bonus");
  EXPECT_THAT(TakeReports(), Contains("video_result free_endlessbounds_video 0"));
  EXPECT_FALSE(Match().m_isGaming);

  Tap("Modes/Close");
  // Closing the picker reports the end of each mode's video offer and then its own. ElementsAre
  // fixes the order and fails on any further line.
  EXPECT_THAT(TakeReports(),
              ElementsAre("video_close free_endlessbounds_video 0", "video_close free_speedbouns_video 0",
                          "video_close free_teambouns_video 0", "video_close free_zoobouns_video 0",
                          "video_close free_timebouns_video 0", "gamemode_close"));
}

TEST_F(HubTest, FeaturesUnlockedTogetherAreAnnouncedInTurnAndFlyToTheirEntries) {
  Launch(4);
  Tap("Awards");
  // At level 4 the entry takes the tap but is still locked, so no click is reported.
  EXPECT_THAT(TakeReports(), testing::Not(Contains("home_click achievement")));
  PickMode("Endless/Play");
  GainLevelsUpTo(6);
  // Levels gained during a match announce nothing until the player is home.
  EXPECT_FALSE(IsShown("FeatureUnlock"));
  LeaveMatch();

  EXPECT_THAT(TextAt("FeatureUnlock/Content/Description"), testing::StartsWith("Achievements"));
  Game().Tap("FeatureUnlock/Content/Continue");
  Wait(0.3);
  EXPECT_TRUE(IsShown("Flight/Icon"));
  // While the icon is in flight the entry hides its own, so that it does not show in two places.
  EXPECT_FALSE(IsShown("Awards/Open/Icon"));
  Wait(0.6);
  EXPECT_TRUE(IsShown("Awards/Open/Icon"));

  EXPECT_THAT(TextAt("FeatureUnlock/Content/Description"), testing::StartsWith("Starter Challenge"));
  Tap("FeatureUnlock/Content/Continue");
  Wait(0.2);
  EXPECT_FALSE(IsShown("FeatureUnlock"));
  EXPECT_EQ(TextAt("Profile/Plate/Level"), "lv.6");
  TakeReports();
  Tap("Awards");
  // One tap on the open entry gives this line twice, and the exact count catches a change in
  // either direction.
  EXPECT_EQ(std::ranges::count(TakeReports(), "home_click achievement"), 2);
}

TEST_F(HubTest, TheArrowsGoRoundTheUsableSkinsAndTheChoiceIsSaved) {
  constexpr int kOwned = 4020201;
  constexpr int kRented = 4020211;
  const auto arrowsRespond = [] {
    List<bool> responds;
    // Both arrows come from the same listing, and a missing one would shorten the list and fail
    // the comparison.
    for (const ShownItem& item : ListShownItems()) {
      if (PathEndsWith(item.path, "PreviousSkin") || PathEndsWith(item.path, "NextSkin")) {
        responds.push_back(item.responds);
      }
    }
    return responds;
  };
  Launch();
  // With one skin they lead nowhere, and show it.
  EXPECT_THAT(arrowsRespond(), ElementsAre(false, false));
  TapSwitchedOff("NextSkin");
  EXPECT_EQ(PlayerSkins().CurrentUseItem(), GameConsts::DefaultSkinID);

  PlayerSkins().RentItem(kRented, 60);
  PlayerSkins().BuyItem(kOwned, true, false);
  EXPECT_THAT(arrowsRespond(), ElementsAre(true, true));
  List<int> worn;
  for (const char* arrow : {"NextSkin", "NextSkin", "NextSkin", "PreviousSkin"}) {
    Tap(arrow);
    worn.push_back(Match().m_snakePlayer->m_skinID);
  }
  // The ring runs default, owned, rented. Three steps forward therefore end at the default, and
  // one step back from there goes round to the rented skin.
  EXPECT_THAT(worn, ElementsAre(kOwned, kRented, GameConsts::DefaultSkinID, kRented));

  // The rental of 60 seconds ends here while its skin is worn. Two skins are left, so a step back
  // leads to the owned one, and the relaunch shows that the choice reached the save.
  Game().MoveClock(60);
  Tap("PreviousSkin");
  Game().KillAndRelaunch();
  EXPECT_EQ(PlayerSkins().CurrentUseItem(), kOwned);
}

TEST_F(HubTest, TheArrowsPassOverAnOwnedSkinThatHasLostAPartsRow) {
  constexpr int kOwned = 4020201;
  constexpr int kBroken = 4020202;
  const TemporaryFolder tables;
  WriteTableWithout<SNAKEBODY_DATA>(tables.Path(), 4040080);
  m_options.app.tablesFolder = tables.Path();
  // Owned from before the row went: a skin not whole is no longer given.
  Launch(1, [] {
    for (const int skin : {kOwned, kBroken}) PlayerSkins().CreateItem(skin, false).m_isBuy = true;
  });
  List<int> worn;
  for (const char* arrow : {"NextSkin", "NextSkin", "NextSkin", "PreviousSkin"}) {
    Tap(arrow);
    worn.push_back(Match().m_snakePlayer->m_skinID);
  }
  // With the broken skin passed over, the ring has two members, so the taps alternate whichever
  // way they go.
  EXPECT_THAT(worn, ElementsAre(kOwned, GameConsts::DefaultSkinID, kOwned, GameConsts::DefaultSkinID));
  EXPECT_NE(PlayerSkins().CurrentUseItem(), kBroken);
  // Each also accepts an empty list, so this says only that no other error was written.
  EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("The table SNAKEBODY has no row 4040080")));
}

TEST_F(HubTest, TheExperienceBarShowsTheLevelsShareAndIsFullWhereNoneIsNeeded) {
  const auto bar = [] { return ActiveObjectAt("Profile/Plate/Experience").Get<Slider>().Value(); };
  Launch(6, [] { GameSaver::Record().achievement->m_exp = DICT_PLAYER_LEVEL::Para()[6].EXP / 2; });
  EXPECT_FLOAT_EQ(bar(), 0.5F);

  GameSaver::Record().achievement->m_exp = 0;
  // A level that needs nothing has no share to work out, since it would be zero divided by zero;
  // the bar has to read as full.
  const_cast<PLAYER_LEVEL_DATA&>(DICT_PLAYER_LEVEL::Para()[6]).EXP = 0;
  // Fields written directly tell nobody, so the hub is asked to redraw.
  Raise(EEventType::Logic_UIStartMenu_Refresh);
  EXPECT_EQ(bar(), 1);
}

// "Unlock Lv.12" is wider than a tile, and ran into the label of the tile beside it.
TEST_F(HubTest, ALockedEntrysLabelKeepsToItsTile) {
  Launch(2);
  for (const Vec2 pixels : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2520, 1080}}) {
    SCOPED_TRACE(pixels.x);
    Screen::SetPixelSize(pixels);
    Wait(0.2);
    const List<ShownItem> items = ListShownItems();
    int labels = 0;
    for (const ShownItem& label : items) {
      if (!PathEndsWith(label.path, "Locked/Label")) continue;
      ++labels;
      // Cutting off the suffix gives the path of the tile that holds the label:
      // "Row/Awards/Locked/Label" becomes "Row/Awards".
      const std::string entry = label.path.substr(0, label.path.size() - std::string_view("/Locked/Label").size());
      const ShownItem& tile = *std::ranges::find(items, entry, &ShownItem::path);
      EXPECT_GE(label.pixels.min.x, tile.pixels.min.x) << label.path;
      EXPECT_LE(label.pixels.max.x, tile.pixels.max.x) << label.path;
      EXPECT_FALSE(label.overflows) << label.path;
    }
    // Keeps the loop from passing because it found no labels to check.
    EXPECT_GE(labels, 8);
  }
}

// On a 4:3 screen the picker's cards and the hub's rows of entries take up the height that a 16:9 layout left empty.
TEST_F(HubTest, ATallScreenGetsMoreRowsOfCardsAndSpreadsTheEntries) {
  struct Layout {
    int cardRows;
    float playWidth;
    float entrySpan;
  };
  const auto measure = [this](Vec2 pixels) {
    Screen::SetPixelSize(pixels);
    Wait(0.2);
    // Lengths are compared in layout units, because the two screens differ in pixels as well as in
    // shape.
    const auto units = [](const Bounds& bounds) { return bounds.Size() / Screen::PixelsPerUnit(); };
    const Bounds top = ActiveObjectAt("SignInEntry/SignIn").Rect().WorldBounds();
    const Bounds bottom = ActiveObjectAt("SlotsEntry/Slots").Rect().WorldBounds();
    Tap("Home/Play");
    // The entries are measured before the picker opens. World y grows upwards, so top minus bottom
    // is positive.
    Layout layout{0, 0, top.Center().y - bottom.Center().y};
    List<float> rowTops;
    for (const ShownItem& item : ListShownItems()) {
      if (!item.isControl || !PathEndsWith(item.path, "Play") || item.path.find("/Cards/") == std::string::npos)
        continue;
      // Buttons in one row share their top edge, so the number of different tops is the number of
      // rows: six cards in three columns give 2, and in two columns 3.
      if (!rowTops.Contains(item.pixels.min.y)) rowTops.push_back(item.pixels.min.y);
      layout.playWidth = units(item.pixels).x;
    }
    layout.cardRows = rowTops.Count();
    Tap("Modes/Close");
    return layout;
  };
  Launch(12);
  const Layout wide = measure({1280, 720});
  const Layout tall = measure({1024, 768});
  EXPECT_EQ(wide.cardRows, 2);
  EXPECT_EQ(tall.cardRows, 3);
  EXPECT_GT(tall.playWidth, wide.playWidth * 1.3F);
  EXPECT_GT(tall.entrySpan, wide.entrySpan * 1.2F);
}

}  // namespace
