/*
 * Plays matches to their end and checks what the result pays, what it shows and where its buttons
 * lead. Scores, clocks, purses and counts of the living are set by hand to bring an ending about
 * quickly, while taps and waits do the rest. Payments are checked as a balance taken before the
 * ending plus what the mode's row says is due, so both a missing and a repeated payment fail. The
 * later tests follow the offers that come with a result: the video for a larger reward, boost
 * upgrades, a skin to try and a skin earned by scores.
 */
#include "arena/rival/snake_ai.h"
#include "data/rank_tables.h"
#include "data/snake_tables.h"
#include "engine/app/screen.h"
#include "journeys/match_end_test.h"
#include "state/ads/obj_level_ad_skin.h"
#include "state/league/obj_rank.h"
#include "state/league/obj_ranking_chart.h"
#include "state/progress/obj_prop_upgrade.h"
#include "state/shop/obj_shop_snake_skin.h"
#include "support/table_cut.h"
#include "ui/match/ui_match.h"
#include "ui/result/ui_result.h"

using testing::Contains;
using testing::Not;
using testing::StartsWith;

namespace {

class ResultTest : public MatchEndTest {
 protected:
  // Modes may pay in different currencies, so this follows the mode of the current match.
  static int Currency() { return CurrencyOf(Match().m_currentGameMode); }

  /// What the match that has just ended is worth by its mode's row, with the coins picked up in it.
  static int Due() {
    // Reads the live match and board, so call it after the ending and before another match
    // replaces their kills, place and pickups.
    return MatchReward::For(Match().ModeRow(), Record().rank->GetPlayerRanking(), Player().m_killSnakeSum, 1).paid +
           Player().Collected(Currency());
  }

  // Writes the number of matches already played into the record, for the offers that open only
  // after so many.
  void LaunchAfterMatches(int matches) {
    Launch(1, [matches] { Record().achievement->m_gameCount = matches; });
  }
};

class EveryModeTest : public ResultTest, public testing::WithParamInterface<const char*> {};

// Nobody steers and nobody answers an offer, so each match runs into its own ending.
TEST_P(EveryModeTest, EndsPaysOnceRetriesAndGoesHome) {
  Launch(kEveryModeOpen);
  // Short clocks let these two modes end by time within seconds. The rows are changed before Play,
  // so both the first match and its retry run on them.
  EditMode(GameConsts::GameModeTimeID).LEVEL_TIME = 3;
  EditMode(GameConsts::GameModeTeamID).LEVEL_TIME = 6;
  Play(GetParam());

  for (const int match : {1, 2}) {
    const double before = PlayerBag().Count(Currency());
    WaitForResult(kLongestLife);
    const int due = Due();
    // The due sum is read first; the seven seconds then give a second payment time to arrive and
    // upset the equality.
    Wait(7);
    EXPECT_EQ(PlayerBag().Count(Currency()), before + due);
    EXPECT_EQ(MatchesPlayed(), match);
    if (match == 2) break;

    Tap("Actions/Retry");
    WaitForStart();
    const Vec2 start = Player().GetHeadParentPos();
    Wait(0.2);
    // With nobody steering, a changed position shows that the retried match really runs.
    EXPECT_NE(Player().GetHeadParentPos(), start);
  }
  Tap("Actions/Home");
  Wait(7);
  EXPECT_TRUE(IsShown("Pages/Home"));
  // The wait before this gives a late popup of the match just left time to appear over the home
  // page.
  EXPECT_FALSE(Match().m_isGaming || IsShown("Popups/Result") || IsShown("Popups/Revive") || IsShown("Popups/TimeUp"));
  EXPECT_EQ(MatchesPlayed(), 2);
}

INSTANTIATE_TEST_SUITE_P(Result, EveryModeTest, testing::Values("Endless", "Time", "Team", "Speed", "Ranking", "Race"),
                         [](const auto& mode) { return mode.param; });

TEST_F(ResultTest, EndingsThatCrossPayOnce) {
  Launch(kEveryModeOpen);
  // The clock would run out on the result, then while the revive offer counts, then before that offer is due.
  int matches = 0;
  for (const int secondsOnTheClock : {9, 3, 1}) {
    SCOPED_TRACE(secondsOnTheClock);
    Play("Time");
    WaitUntil([] { return Player().CanDie(); });
    // The event carries a change in seconds, not a new reading: taking off LEVEL_TIME and adding 9
    // leaves about nine on the clock.
    Raise(EEventType::Logic_GameMode_Time, secondsOnTheClock - Match().ModeRow().LEVEL_TIME);
    const double before = Coins();
    Wait(0.5);
    Crash();
    Wait(4);
    EXPECT_TRUE(IsShown("Popups/Revive"));
    // About four and a half seconds have passed since the clock was set, so 3 and 1 have run out
    // beside the offer, while 9 still has time left.
    EXPECT_EQ(IsShown("Popups/TimeUp"), secondsOnTheClock < 4);
    WaitUntil([] { return IsShown("Popups/Result"); });
    EXPECT_FALSE(IsShown("Popups/Revive") || IsShown("Popups/TimeUp"));
    Wait(10);
    // Asking again for a result that has already been shown must neither count the match nor pay
    // it a second time.
    Raise(EEventType::Logic_UIResult_Show);
    EXPECT_EQ(MatchesPlayed(), ++matches);
    EXPECT_EQ(Coins(), before + Due());
    Tap("Actions/Home");
  }
}

// At either end of the team's table, at every shape, each line shows whole or not at all.
TEST_F(ResultTest, TheTeamTableCutsNoLineInTwo) {
  Launch(kEveryModeOpen);
  EditMode(GameConsts::GameModeTeamID).LEVEL_TIME = 6;
  Play("Team");
  WaitForResult(kLongestLife);
  // A 16:9 screen, a 4:3 one and a 21:9 one, as the table's visible height need not hold a whole
  // number of lines at each.
  for (const Vec2 pixels : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2520, 1080}}) {
    Screen::SetPixelSize(pixels);
    for (const char* end : {"Line1", "Line15"}) {
      Game().ScrollTo(end);
      Wait(2);
      // A text cut by the table's edge is listed with the part of it that shows.
      List<ShownItem> lines = ListShownItems();
      std::erase_if(lines,
                    [](const ShownItem& item) { return item.path.find("Table/Content/Line") == std::string::npos; });
      ASSERT_FALSE(lines.empty());
      // The tallest text in the table stands for an uncut one, so no line height has to be written
      // here.
      const float whole =
          std::ranges::max(lines, {}, [](const ShownItem& item) { return item.pixels.Size().y; }).pixels.Size().y;
      for (const ShownItem& item : lines) {
        // One pixel is allowed for rounding: against a whole height of 40, a text of 39 passes and
        // one of 38 fails.
        EXPECT_GE(item.pixels.Size().y + 1, whole) << item.path << " at " << pixels.x << "x" << pixels.y;
      }
    }
  }
}

TEST_F(ResultTest, ATeamAtTheScoreLimitWinsOverTheOfferAndTheExitBox) {
  Launch(kEveryModeOpen);
  Play("Team");
  // The rivals are shared out evenly over three teams, in whole numbers.
  for (const Team2MathName& names : Scenes::Find<UIMatch>()->m_mathNameList) {
    EXPECT_EQ(names.count, Match().ModeRow().AI_MAX_COUNT / 3);
  }
  // The exit box is opened first and the snake dies behind it, so both the box and the revive
  // offer are in play when the team reaches the limit.
  Tap("Match/Exit");
  Crash();
  Wait(1.5);
  Record().rank->teamScores[Player().m_teamType] = Match().ModeRow().LEVEL_MAX_SCORE * 2;
  WaitForResult();
  EXPECT_FALSE(IsShown("Warning") || IsShown("Popups/Revive"));
  EXPECT_TRUE(IsShown("Place/Badge1") && !IsShown("Place/Badge2"));
  EXPECT_TRUE(IsShown("Self"));

  // Drops the reports made so far. The win is told on leaving the result, so it must be among
  // those that follow.
  TakeReports();
  Tap("Actions/Home");
  EXPECT_THAT(TakeReports(), AllOf(Contains(StartsWith("game_success")), Not(Contains(StartsWith("game_fail")))));
}

TEST_F(ResultTest, TheLastSnakeAliveClimbsATierAndFindsItsPrizeOnTop) {
  Launch(kEveryModeOpen);
  const RANK_TIER_DATA& silver = DICT_RANK_TIER::Para()[6010102];
  // One point below the tier's upper bound, so the points of this match carry the player over it.
  Record().rankingChart->player->m_score = silver.TIER_SCORE[1] - 1;
  Play("Ranking");
  const double before = Coins();
  // With two counted alive, the next rival to fall leaves the player the last one.
  Match().m_aliveSnakeSum = 2;
  // The prize waits for the match's coins, which fly above every panel, to land.
  WaitUntilShown("Popups/Result");
  EXPECT_TRUE(IsShown("flyingObjParent/Items/Item"));
  EXPECT_FALSE(IsShown("Popups/RewardPopUp"));
  WaitUntilShown("RewardPopUp/Frame/Actions/Collect");
  EXPECT_FALSE(IsShown("flyingObjParent/Items/Item"));
  // By now the balance holds three parts: the reward of the mode, the coins picked up and the
  // prize of the tier.
  EXPECT_EQ(Coins(), before + Due() + silver.REWARD_ITEMS[1]);
  Tap("RewardPopUp/Frame/Actions/Collect");
  // The prize covered the middle of the result.
  EXPECT_EQ(TextAt("Place/Value"), "1");
  EXPECT_EQ(TextAt("Survival/Value"), fmt::format("+{}", Match().ModeRow().RANK_ALIVE_REWAED.back()));
  Tap("Actions/Home");
}

TEST_F(ResultTest, DyingWithOneRivalLeftIsSecondPlaceWhoeverFallsAfter) {
  Launch(kEveryModeOpen);
  Play("Ranking");
  const LEVEL_TYPE_DATA& mode = Match().ModeRow();
  const int leagueScore = Record().rankingChart->player->m_score;
  Match().m_aliveSnakeSum = 2;
  Crash();
  // The last rival falls while the result is held back, leaving nobody alive.
  Wait(0.5);
  // Place is settled at the player's death with one rival left, so these deaths must not turn
  // second place into first.
  for (const Handle<SnakeAI>& rival : Match().Rivals()) rival->Dead();
  TakeReports();
  WaitForResult();

  EXPECT_EQ(TextAt("Place/Value"), "2");
  // Second place reaches every threshold but the last.
  const int points = mode.RANK_ALIVE_REWAED[mode.RANK_ALIVE_TIER.Count() - 2];
  EXPECT_EQ(TextAt("Survival/Value"), fmt::format("+{}", points));
  // The league score grows by the points for the place and by a fixed number for each kill.
  EXPECT_EQ(Record().rankingChart->player->m_score,
            leagueScore + points + Player().m_killSnakeSum * mode.RANK_KILL_REWARD[1]);
  EXPECT_THAT(TakeReports(), Contains("result_show ranking 2"));
}

TEST_F(ResultTest, AVideoMakesTheRewardWhatItsButtonShows) {
  Launch();
  Play("Endless");
  CrashIntoResult();
  // The result has already paid once, so what it earned is taken off again. With 140 coins of
  // which 40 were earned, 100 is the base; a button showing 120 must end at 220, not 260.
  const double unpaid = Coins() - std::stoi(TextAt("Common/Reward/Line/Earned"));
  const int shown = std::stoi(TextAt("Multiply/Label"));
  const double paid = Coins();

  // A video closed early pays nothing and leaves the button for another try.
  Tap("Actions/Multiply");
  CloseVideoEarly();
  EXPECT_EQ(Coins(), paid);
  Tap("Actions/Multiply");
  WatchVideo();
  EXPECT_EQ(Coins(), unpaid + shown);
  EXPECT_EQ(TextAt("Result/Coins/Count"), std::to_string(static_cast<int>(Coins())));
  EXPECT_FALSE(IsShown("Actions/Multiply"));

  Tap("Actions/Retry");
  CrashIntoResult();
  // The offer is used up for one result only, and the next match brings it back.
  EXPECT_TRUE(IsShown("Actions/Multiply"));
}

TEST_F(ResultTest, ItsCoinsAndShopStandWhereThoseOfTheOtherScreensDo) {
  Launch(kEveryModeOpen);
  // Compares the drawn bounds, not the layout settings, so the two screens may place these parts
  // by different means.
  const auto pixels = [](std::string_view path) { return ActiveObjectAt(path).Rect().WorldBounds(); };
  Tap("AwardsEntry/Awards");
  const Bounds coins = pixels("Achievements/Coins");
  const Bounds shop = pixels("Achievements/Shop");
  Tap("Achievements/Close");
  Play("Endless");
  CrashIntoResult();
  EXPECT_EQ(pixels("Result/Coins"), coins);
  EXPECT_EQ(pixels("Result/Shop"), shop);
  Tap("Result/Shop");
  EXPECT_TRUE(IsShown("ShopPopUp"));
}

TEST_F(ResultTest, ABoostIsUpgradedForCoinsThenForAVideoUpToItsLastLevel) {
  Launch();
  Play("Endless");
  CrashIntoResult();
  const std::string row = "Boosts/Upgrades/Boost4070300/";
  ObjPropUpgradeItem& magnet = Record().propUpgrade->Item(GameConsts::PropMagnetID);
  // Seven steps above the first level is Lv.8. The coins then buy Lv.9, and the video gives the
  // last level.
  magnet.currentLevelId += 7;
  SetCount(GameConsts::Coin, 1e6);
  // Leaves exactly the price in the purse, so the buy must end at zero. The label has one
  // character before its number.
  SetCount(GameConsts::Coin, std::stoi(TextAt(row + "Buy/Label").substr(1)));

  TakeReports();
  Tap(row + "Buy");
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(TextAt(row + "Level/Number"), "Lv.9");
  EXPECT_THAT(TakeReports(), Contains(StartsWith("result_click magnet endless")));

  Tap(row + "Video");
  CloseVideoEarly();
  EXPECT_FALSE(magnet.IsFullLevel());
  Tap(row + "Video");
  WatchVideo();
  EXPECT_TRUE(magnet.IsFullLevel() && IsShown(row + "Finished"));
  EXPECT_FALSE(IsShown(row + "Buy") || IsShown(row + "Video"));
  EXPECT_THAT(TakeReports(), Contains("video_result free_skillmagnet_video 1"));
}

TEST_F(ResultTest, FromTheSixthMatchARetryOffersASkinToTry) {
  // One match short of the threshold; the match played below reaches it.
  LaunchAfterMatches(GameConsts::TrySkin_GameCount - 1);
  // Takes the ladder of skins by score out of this test, which is about the trial alone.
  Record().levelADSkin->nextID = 0;
  Play("Endless");

  CrashIntoResult();
  Tap("Actions/Retry");
  // Retry only opens the offer; the new match waits for an answer to it.
  EXPECT_TRUE(Match().m_isGameOver);
  // Over nothing of the match that is over.
  EXPECT_FALSE(IsShown("Counters/Coins") || IsShown("Counters/Kills") || IsShown("LiveRanking"));
  Tap("SkinTrial/Frame/Actions/Decline");
  WaitForStart();
  EXPECT_EQ(Player().m_skinID, GameConsts::DefaultSkinID);
  EXPECT_TRUE(IsShown("LiveRanking"));

  CrashIntoResult();
  Tap("Actions/Retry");
  Tap("SkinTrial/Frame/Actions/Video");
  CloseVideoEarly();
  EXPECT_TRUE(Match().m_isGameOver);
  Tap("SkinTrial/Frame/Actions/Video");
  WatchVideo();
  WaitForStart();
  // The trial shows in the skin worn for the match, which must be one of those had by video.
  EXPECT_TRUE(PlayerSkins().IsWatchAdItem(Player().m_skinID));
}

/// The skin that the scores lead to, when one of its parts has lost its row, is not offered: no video is asked for, the
/// worn skin stays, and the ladder keeps its step and its scores for when the row is back.
TEST_F(ResultTest, ASkinByScoreWithoutAPartsRowIsNotOfferedAndKeepsItsScores) {
  const TemporaryFolder tables;
  // The folder has to be set before the launch that reads the tables from it.
  m_options.app.tablesFolder = tables.Path();
  WriteTableWithout<SNAKEBODY_DATA>(tables.Path(), 4040231);
  LaunchAfterMatches(GameConsts::LevelADSkin_GameCount);
  const ObjLevelADSkin& ladder = *Record().levelADSkin;
  const LEVEL_ADSKIN_DATA& target = *ladder.GetNextData();
  ASSERT_EQ(target.REWARD_SKIN[0], 4020621);
  const int worn = PlayerSkins().CurrentUseItem();
  Record().achievement->m_exp = -100;
  Play("Endless");
  CrashIntoOffer();
  // Set while the snake lies dead, so no more food can change it before the result counts it.
  Player().m_foodScore = static_cast<float>(target.SCORE);
  Tap("Paid/Frame/Close");
  Wait(2);
  EXPECT_FALSE(IsShown("Popups/SkinByScore"));
  EXPECT_EQ(PlayerSkins().CurrentUseItem(), worn);
  EXPECT_FALSE(PlayerSkins().IsBuyItem(target.REWARD_SKIN[0]));
  EXPECT_EQ(ladder.nextID, target.ID);
  EXPECT_GE(ladder.playerScore, static_cast<float>(target.SCORE));
  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("The table SNAKEBODY has no row 4040231")));
}

TEST_F(ResultTest, ScoresFillTheBarTowardASkinWhichIsGivenUpOrWon) {
  LaunchAfterMatches(GameConsts::LevelADSkin_GameCount);
  const ObjLevelADSkin& ladder = *Record().levelADSkin;
  const LEVEL_ADSKIN_DATA& target = *ladder.GetNextData();
  // Plays one match to the given score and returns the percentage on the bar. A result left open
  // by an earlier call still counts as gaming, so it is first closed by going home. The last
  // second lets the bar finish filling.
  const auto finishWith = [&](int score) {
    if (Match().m_isGaming) Tap("Actions/Home");
    Play("Endless");
    CrashIntoOffer();
    Player().m_foodScore = score;
    Tap("Paid/Frame/Close");
    WaitUntilShown("Popups/SkinByScore");
    Wait(1);
    return TextAt("Progress/Percent");
  };
  // Coming home must not bring up an unlock.
  Record().achievement->m_exp = -100;

  // The percentage is rounded down, so a bar one point short never reads as full.
  EXPECT_EQ(finishWith(target.SCORE - 1), "99%");
  EXPECT_FALSE(IsShown("SkinByScore/Frame/Actions"));
  Tap("SkinByScore/Frame/Close");
  // Scores add up from match to match, and the 500 go well past the target; the bar stops at 100%.
  EXPECT_EQ(finishWith(500), "100%");
  Tap("SkinByScore/Frame/Actions/Decline");
  // Declining spends the scores but not the step: the next full score leads to the same skin.
  EXPECT_EQ(ladder.playerScore, 0);

  EXPECT_EQ(finishWith(target.SCORE), "100%");
  Tap("SkinByScore/Frame/Actions/Video");
  WatchVideo();
  EXPECT_FALSE(IsShown("Popups/SkinByScore"));
  EXPECT_EQ(PlayerSkins().CurrentUseItem(), target.REWARD_SKIN[0]);
  EXPECT_EQ(ladder.nextID, target.NEXT_ID);
}

}  // namespace
