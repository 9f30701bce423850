/*
 * Drives the debug panel and its number keys in a running game, and checks their effect on the
 * saved record, the bag, the cameras and the match. One fixture sets the debug option before the
 * test body launches the game; a second leaves it alone, to show that the same keys then do
 * nothing. Tests of the panel open its page first and then tap controls by paths relative to its
 * control area. Amounts are read before an action and compared after it, so the checks do not
 * depend on what a launch hands out.
 */
#include "data/progress_tables.h"
#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "journeys/match_end_test.h"
#include "services/ads/advertisement_manager.h"
#include "state/league/obj_rank.h"
#include "state/league/obj_ranking_chart.h"
#include "ui/result/match_reward.h"

namespace {

constexpr const char* kControls = "DebugPage/Frame/Body/Controls/";

ObjRankingChartItme& LeagueEntry() { return *GameSaver::Record().rankingChart->player; }
ObjAchievement& Progress() { return *GameSaver::Record().achievement; }

/// The experience earned since the first level.
int AllExp() {
  // m_exp counts from the start of the current level, so the full EXP of the lower levels has to
  // be added, or a gain that crosses a level would look like a loss. At level 3 with 20 gained,
  // the rows with an ID below 3 count in full and row 3 adds nothing.
  int exp = Progress().m_exp;
  for (const PLAYER_LEVEL_DATA& row : DICT_PLAYER_LEVEL::Para()) exp += row.ID < Progress().m_level ? row.EXP : 0;
  return exp;
}

/// The tester's panel, which only `--debug` brings.
class DebugTest : public MatchEndTest {
 protected:
  DebugTest() { m_options.app.debug = true; }

  void OpenPage() {
    Tap("Debug/Entry/Toggle");
    ASSERT_TRUE(IsShown("DebugPage"));
  }

  void TapControl(std::string_view path) { Tap(kControls + std::string(path)); }

  /// A key goes down and up again.
  void Press(std::string_view key) {
    Game().SetKey(key, true);
    Game().SetKey(key, false);
  }

  /// Every camera shows a centred band of the screen, of that share of its width.
  static void ExpectViewports(float width) {
    // On an empty list the loop would pass without checking anything.
    ASSERT_FALSE(Camera::All().empty());
    for (const Camera* camera : Camera::All()) {
      // A centred band leaves half of the unused width on each side: a share of 0.5 runs from 0.25
      // to 0.75.
      EXPECT_NEAR(camera->Viewport().min.x, (1 - width) / 2, 1e-5);
      EXPECT_NEAR(camera->Viewport().max.x, (1 + width) / 2, 1e-5);
      EXPECT_EQ(camera->Viewport().min.y, 0);
      EXPECT_EQ(camera->Viewport().max.y, 1);
    }
  }
};

TEST_F(DebugTest, EachButtonGivesWhatItSays) {
  Launch(12);
  OpenPage();
  const struct {
    const char* button;
    int item;
    double count;
  } kGifts[] = {
      {"Buttons/ManyCoins", GameConsts::Coin, 10000}, {"Buttons/FewCoins", GameConsts::Coin, 100},
      {"Buttons/RaceCoins", GameConsts::Exp, 1000},   {"Buttons/AddStars", GameConsts::Star, 30},
      {"Buttons/AddEnergy", GameConsts::Energy, 1},
  };
  for (const auto& gift : kGifts) {
    SCOPED_TRACE(gift.button);
    // Read anew for each gift, because two buttons pay into the same coin balance.
    const double before = PlayerBag().Count(gift.item);
    TapControl(gift.button);
    EXPECT_EQ(PlayerBag().Count(gift.item), before + gift.count);
  }

  for (const auto& [button, exp] :
       {std::pair{"Buttons/Exp1", 1}, std::pair{"Buttons/Exp5", 5}, std::pair{"Buttons/Exp10", 10}}) {
    const int before = AllExp();
    TapControl(button);
    EXPECT_EQ(AllExp(), before + exp) << button;
  }
  const int level = Progress().m_level;
  TapControl("Buttons/LevelUp");
  // Compared with the level read after the experience buttons, which may have raised it; m_exp
  // must end at 0 whatever they left in it.
  EXPECT_EQ(Progress().m_level, level + 1);
  EXPECT_EQ(Progress().m_exp, 0);

  Tap("DebugPage/Frame/Close");
  EXPECT_FALSE(IsShown("DebugPage"));
}

TEST_F(DebugTest, TheSwitchesShowTheFrameRateNarrowTheScreenAndSkipVideos) {
  // The screen has to be wider than 16:9, or the second switch would have nothing to cut off.
  m_options.pixels = {2520, 1080};
  Launch(12);
  OpenPage();
  EXPECT_FALSE(IsShown("Debug/Info"));
  TapControl("Switches/FrameRateCard/FrameRate");
  Wait(1);
  EXPECT_NEAR(std::stof(TextAt("Info/Rate")), Driver::kFrameRate, 1);
  TapControl("Switches/FrameRateCard/FrameRate");
  EXPECT_FALSE(IsShown("Debug/Info"));

  // On a screen of 21:9, a view of 5:4 is 1350 pixels wide and one of 16:9 1920.
  for (const auto& [toggle, pixels] :
       {std::pair{"Switches/NarrowCard/Narrow", 1350.F}, std::pair{"Switches/WideCard/Wide", 1920.F}}) {
    SCOPED_TRACE(toggle);
    TapControl(toggle);
    // 1350 of 2520 pixels is a share of about 0.536, so the view runs from about 0.232 to 0.768.
    // Tapping the switch again before the next one keeps the two from combining.
    ExpectViewports(pixels / 2520);
    TapControl(toggle);
    ExpectViewports(1);
  }

  TapControl("Switches/FreeVideosCard/FreeVideos");
  bool granted = false;
  // No frame runs between this call and the check, so the reward must be paid before the call
  // returns.
  AdvertisementManager::ShowRewardedAd({}, {}, {}, [&granted] { granted = true; });
  EXPECT_TRUE(granted);
  EXPECT_FALSE(IsVideoShown());
  TapControl("Switches/FreeVideosCard/FreeVideos");
  // Without the reset, the first grant would satisfy the last check.
  granted = false;
  AdvertisementManager::ShowRewardedAd({}, {}, {}, [&granted] { granted = true; });
  WatchVideo();
  EXPECT_TRUE(granted);
}

TEST_F(DebugTest, ALostLevelRestartsAndTwoReloadsLeaveAMatchPayingOnce) {
  Launch(kEveryModeOpen);
  OpenPage();
  TapControl("Buttons/Lose");
  ASSERT_TRUE(IsShown("LevelLost"));
  EXPECT_FALSE(IsShown("Debug/Entry"));
  EXPECT_FALSE(IsShown("DebugPage"));
  Tap("LevelLost/Frame/Actions/Restart");
  // The entry goes away with the lost level, so its return marks the end of the reload.
  WaitUntilShown("Debug/Entry/Toggle");
  EXPECT_FALSE(IsShown("LevelLost"));

  OpenPage();
  EXPECT_EQ(TextAt("Levels/Current"), "Arena");
  TapControl("Buttons/Win");
  EXPECT_FALSE(IsShown("Debug/Entry"));
  Tap("Levels/List/Content/Level/Load");
  WaitUntilShown("Debug/Entry/Toggle");
  ASSERT_TRUE(IsShown("RoomEntry/Room"));

  EditMode(GameConsts::GameModeTimeID).LEVEL_TIME = 3;
  const double coins = Coins();
  Play("Time");
  WaitForResult(kLongestLife);
  // The amount due is the reward for mode, rank and kills plus the coins picked up on the way.
  // Were the result handled twice, the balance would rise by more than this and the match count
  // would read 2.
  const int due =
      MatchReward::For(Match().ModeRow(), Record().rank->GetPlayerRanking(), Player().m_killSnakeSum, 1).paid +
      Player().Collected(GameConsts::Coin);
  Wait(7);
  EXPECT_EQ(Coins(), coins + due);
  EXPECT_EQ(MatchesPlayed(), 1);
  Tap("Actions/Home");
  Wait(2);
  EXPECT_TRUE(IsShown("Pages/Home"));
}

TEST_F(DebugTest, TheNumberKeysCheatOneAtATime) {
  Launch(kEveryModeOpen);
  const int score = LeagueEntry().m_score;
  Press("7");
  EXPECT_EQ(LeagueEntry().m_score, score + 50);
  Press("8");
  Press("8");
  // Each press of 8 takes 50 and the score stops at 0: from 20, the three presses give 70, 20 and
  // 0.
  EXPECT_EQ(LeagueEntry().m_score, std::max(score - 50, 0));

  const double cards = PlayerBag().Count(GameConsts::RespawnCardID);
  Press("6");
  EXPECT_EQ(PlayerBag().Count(GameConsts::RespawnCardID), cards + 1);

  Play("Ranking");
  const double magnets = PlayerBag().Count(GameConsts::PropMagnetItemID);
  const int before = LeagueEntry().m_score;
  // Both keys go down before the one call that runs frames, so they arrive together. Only 7
  // counts, and the single magnet gained further down shows that the 9 was dropped and not kept
  // for later.
  Input::FeedKey("7", true);
  Input::FeedKey("9", true);
  Game().RunFrames();
  Input::FeedKey("7", false);
  Input::FeedKey("9", false);
  EXPECT_EQ(PlayerBag().Count(GameConsts::PropMagnetItemID), magnets);
  EXPECT_EQ(LeagueEntry().m_score, before + 50);
  Game().RunFrames();
  Press("9");
  EXPECT_EQ(PlayerBag().Count(GameConsts::PropMagnetItemID), magnets + 1);
  Press("1");
  EXPECT_EQ(Match().m_aliveSnakeSum, 2);
}

class NoDebugTest : public MatchEndTest {};

TEST_F(NoDebugTest, WithoutTheOptionThereIsNoPanelAndTheKeysGiveNothing) {
  Launch(kEveryModeOpen);
  EXPECT_FALSE(IsShown("Debug"));
  const int score = LeagueEntry().m_score;
  const double cards = PlayerBag().Count(GameConsts::RespawnCardID);
  Play("Ranking");
  // Read once the match runs, so that starting it cannot shift the numbers the keys are checked
  // against.
  const int alive = Match().m_aliveSnakeSum;
  const double magnets = PlayerBag().Count(GameConsts::PropMagnetItemID);
  for (const char* key : {"1", "6", "7", "8", "9"}) {
    Game().SetKey(key, true);
    Game().SetKey(key, false);
  }
  EXPECT_EQ(LeagueEntry().m_score, score);
  EXPECT_EQ(PlayerBag().Count(GameConsts::RespawnCardID), cards);
  EXPECT_EQ(PlayerBag().Count(GameConsts::PropMagnetItemID), magnets);
  EXPECT_EQ(Match().m_aliveSnakeSum, alive);
}

}  // namespace
