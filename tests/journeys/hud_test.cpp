/*
 * Plays matches and checks what is shown over the arena: counters, clocks, standings, badges, the
 * kill feed, boosts and the popups. The helpers that enter or retry a match end by holding the
 * snakes still, and tests then write scores or raise events by hand and wait for the screen to
 * follow. Times are seconds of game time, and many waits end just before or just after a moment
 * that matters, so a changed wait in a helper shifts the sums in the tests that use it.
 */
#include "arena/match/snake_manager.h"
#include "arena/player/snake_player.h"
#include "arena/rival/snake_ai.h"
#include "data/mode_tables.h"
#include "engine/app/screen.h"
#include "engine/scene/scenes.h"
#include "engine/text/world_text.h"
#include "engine/ui/joystick.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "state/activities/obj_score_bouns.h"
#include "state/inventory/obj_bag.h"
#include "state/league/obj_rank.h"
#include "state/obj_player.h"
#include "state/progress/obj_prop_upgrade.h"
#include "support/game_test.h"
#include "ui/hud/ui_ranking.h"

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

class HudTest : public GameTest {
 protected:
  static SnakeManager& Match() { return *SnakeManager::Instance(); }
  static ObjRank& Leaderboard() { return *GameSaver::Record().rank; }
  static float BarAt(std::string_view path) { return ActiveObjectAt(path).Get<Slider>().Value(); }

  /// The match runs on, but without a snake that moves or collides, so that nothing happens by chance.
  static void HoldSnakes() {
    // StopSnake also sets the pause, which would hold the clocks and the standings, so the pause
    // is cleared after it and not before. The rivals are switched off so that the player has none
    // to run into.
    Match().StopSnake(true);
    Match().m_isGamePause = false;
    for (const auto& rival : Match().Rivals()) rival->Object().SetActive(false);
  }

  void Play(std::string_view card) {
    Tap("Home/Play");
    Game().Tap(card);
    // A team match begins only when its matching ends, hence the long limit. The hold has to
    // follow the start, because it works on the snakes of the running match.
    WaitUntil([] { return Match().m_isGaming; }, 20);
    HoldSnakes();
  }

  void Quit() {
    Tap("Match/Exit");
    Tap("Warning/Frame/Actions/Quit");
  }

  void Retry() {
    Raise(EEventType::Logic_UIResult_Show);
    // The result takes no taps while its rewards fly.
    WaitUntil([] { return IsShown("Retry") && Responds("Retry"); });
    Game().Tap("Retry");
    // The hold is renewed once the new match is under way, since the retry sets the snakes moving
    // again.
    WaitUntil([] { return !Match().m_isGameOver; });
    HoldSnakes();
  }

  /// The shown texts whose paths end in `path`, from the top down.
  static List<std::string> Column(std::string_view path) {
    List<ShownItem> items = ListShownItems();
    std::erase_if(items, [path](const ShownItem& item) { return !PathEndsWith(item.path, path); });
    // Pixel y grows downwards, so ascending order reads from the top. Sorting by place matters
    // because rows that move need not be listed in the order they are seen.
    std::ranges::sort(items, {}, [](const ShownItem& item) { return item.pixels.min.y; });
    List<std::string> texts;
    for (const ShownItem& item : items) texts.push_back(item.text);
    return texts;
  }
};

TEST_F(HudTest, EachModeShowsItsOwnPartsAndOnlyButtonsTakeTaps) {
  const std::pair<const char*, List<std::string>> kModes[] = {
      {"Endless/Play", {"Counters/Coins", "Match/Boosts", "LiveRanking"}},
      {"Time/Play", {"Counters/Coins", "Match/Boosts", "LiveRanking", "TimeClock"}},
      {"Team/Play", {"Counters/Coins", "Match/Boosts", "TeamClock", "TeamScores"}},
      {"Ranking/Play", {"Counters/Coins", "Match/Boosts", "Survivors"}},
      {"Race/Play", {"Counters/RaceCoins", "LiveRanking"}},
  };
  Launch(12);
  for (const auto& [card, expected] : kModes) {
    SCOPED_TRACE(card);
    Play(card);
    // Starts from all the parts and drops the hidden ones, so a part that shows in the wrong mode
    // fails just as a missing one does. The lists above must keep this order, as they are compared
    // element by element.
    List<std::string> shown{"Counters/Coins", "Counters/RaceCoins", "Match/Boosts", "LiveRanking",
                            "TimeClock",      "TeamClock",          "TeamScores",   "Survivors"};
    std::erase_if(shown, [](const std::string& part) { return !IsShown(part); });
    EXPECT_EQ(shown, expected);

    // Over the counters, the minimap, the clock and the standings.
    for (const Vec2 pixel : {Vec2(200, 64), Vec2(100, 200), Vec2(640, 64), Vec2(1120, 70)}) {
      Game().Press(0, pixel);
      // The press has to reach the joystick, so none of the displays at these spots may take it.
      EXPECT_TRUE(Match().m_snakePlayer->m_joystick->IsHeld());
      Game().Release(0);
    }
    Quit();
  }
}

TEST_F(HudTest, TheExitBoxResumesOrForfeitsTheMatch) {
  Launch();
  const double coins = PlayerBag().Count(GameConsts::Coin);
  Play("Endless/Play");
  Match().m_snakePlayer->AddCoinCount(GameConsts::Coin, 35);
  EXPECT_EQ(TextAt("Counters/Coins/Count"), "35");

  TakeReports();
  Tap("Match/Exit");
  // The match runs on behind the open box.
  EXPECT_FALSE(Match().m_isGamePause);
  Tap("Resume");
  EXPECT_FALSE(IsShown("Warning"));
  EXPECT_THAT(TakeReports(), ElementsAre("game_quit", "game_warningshow", "game_warningclick 0"));

  Quit();
  EXPECT_TRUE(IsShown("Pages/Home"));
  // The 35 coins picked up in the match are forfeited and do not reach the bag.
  EXPECT_EQ(PlayerBag().Count(GameConsts::Coin), coins);
  // Kept in a variable, because taking the reports empties them and two checks need the same
  // lines.
  const List<std::string> reports = TakeReports();
  EXPECT_THAT(reports, Contains("game_warningclick 1"));
  EXPECT_THAT(reports, Contains(StartsWith("game_fail")));
}

TEST_F(HudTest, TheResultClosesAnOpenExitBox) {
  Launch();
  Play("Endless/Play");
  Tap("Match/Exit");
  List<std::string> closed;
  Listen(EEventType::Logic_UIBasePanelClose, &Match(),
         [&closed](const IEvent& evt) { closed.push_back(evt.GetParam1<std::string>()); });
  Retry();
  EXPECT_FALSE(IsShown("Warning"));
  // The close event carries the panel's name; a count of 1 rules out that the result closes the
  // box a second time.
  EXPECT_EQ(std::ranges::count(closed, "Warning"), 1);
  // Ends the game while the local list still exists, since the listener would write to it when a
  // panel closes later.
  Game().Quit();
}

TEST_F(HudTest, KillsInQuickSuccessionEarnBadges) {
  Launch();
  Play("Endless/Play");
  const auto badgeAfter = [this](double seconds) -> std::string {
    // The call before ended with a wait of one second, so two kills lie that much further apart
    // than the argument says: 0.5 makes 1.5 seconds, which keeps a streak going, and 1.5 makes
    // 2.5, which breaks it.
    Wait(seconds);
    Raise(EEventType::Logic_Snake_Kill);
    // By then the badge of the kill before has gone.
    Wait(1);
    return IsShown("Match/Badge") ? Column("Ribbon/Title")[0] : "";
  };
  EXPECT_EQ(badgeAfter(0), "FIRST KILL");
  EXPECT_EQ(badgeAfter(0.5), "DOUBLE KILL");
  EXPECT_EQ(badgeAfter(0.5), "TRIPLE KILL");
  // A fourth kill in a row has no badge of its own and shows only the hint.
  EXPECT_EQ(badgeAfter(0.5), "");
  EXPECT_TRUE(IsShown("Hint/Kill"));
  EXPECT_EQ(badgeAfter(1.5), "");
  EXPECT_EQ(badgeAfter(0.5), "DOUBLE KILL");
  Retry();
  // The first kill counts afresh in the new match.
  EXPECT_EQ(badgeAfter(0), "FIRST KILL");
}

TEST_F(HudTest, TheTimeClockTakesItsBonusOnceAndEndsInTheTimeUpPopup) {
  Launch(2);
  Tap("Home/Play");
  Tap("Time/Bonus");
  WatchVideo();
  EXPECT_EQ(TextAt("TimeClock/Count"), "02:29");

  Retry();
  Wait(1.5);
  // The clock rounds down: 1.5 seconds into 120 leaves 118.5, shown as 01:58. The seconds from the
  // video, which made it 02:29, are gone after the retry.
  EXPECT_EQ(TextAt("TimeClock/Count"), "01:58");
  // Brings the match to 119.5 seconds, just short of its end, so the popup must come within the
  // next second.
  Wait(118);
  EXPECT_FALSE(IsShown("TimeUp"));
  WaitUntilShown("TimeUp", 1);
  EXPECT_EQ(TextAt("TimeClock/Count"), "00:00");
}

TEST_F(HudTest, TheClocksStopWithTheirMatch) {
  Launch(5);
  Play("Time/Play");
  Raise(EEventType::Logic_UIResult_Show);
  // Read from the clock itself, which the result fades out.
  const auto clock = [] { return ActiveObjectAt("TimeClock/Count").Get<Text>().GetText(); };
  const std::string atResult = clock();
  Wait(3);
  EXPECT_EQ(clock(), atResult);

  Launch(5);
  Play("Team/Play");
  Quit();
  // One second longer than a team match lasts, so a clock left running after the exit would have
  // ended the match by now.
  Wait(181);
  EXPECT_FALSE(IsShown("Popups/Result") || IsShown("TimeUp"));
}

TEST_F(HudTest, TheTeamBarsStandByScoreUntilTheClockEndsTheMatch) {
  Launch(5);
  Play("Team/Play");
  // One score lies below the range of the bars, one inside it and one above it. They show as 0,
  // 3000 and 12000, and 3000 of 12000 fills a quarter of its bar.
  Leaderboard().teamScores[TeamRankType::Green] = -1000;
  Leaderboard().teamScores[TeamRankType::Red] = 3000;
  Leaderboard().teamScores[TeamRankType::Yellow] = 15000;
  Leaderboard().myTeamScore = 250;
  Raise(EEventType::Logic_UITeam_ScoreRefresh);
  Wait(0.1);
  EXPECT_THAT(Column("Bar/Score"), ElementsAre("12000", "3000", "0"));
  EXPECT_EQ(BarAt("Bars/Red/Bar"), 0.25F);
  EXPECT_EQ(TextAt("Mine/Score"), "250");

  // With the wait above this makes 179.1 of the 180 seconds, so the match is still on and ends
  // within the next two.
  Wait(179);
  EXPECT_FALSE(Match().m_isGameOver);
  WaitUntilShown("Popups/Result", 2);
}

// The names are drawn from one list; a rival whose name was drawn twice seemed to play for two teams.
TEST_F(HudTest, EachTeamMatchNamesEveryRivalOnceAndMarksThePlayersTeam) {
  Launch(5);
  // Names are drawn afresh for each match, and a double would turn up only in some draws, so
  // several are tried.
  for (int match = 0; match < 4; ++match) {
    SCOPED_TRACE(match);
    Play("Team/Play");
    List<std::string> names;
    for (const auto& entry : Match().GetTeamRankScore()) {
      // A repeated name is kept once, which leaves the count below the number of rivals. The
      // player's own entry is no rival and is skipped.
      if (!entry->m_isPlayer && !names.Contains(entry->m_name)) names.push_back(entry->m_name);
    }
    EXPECT_EQ(names.Count(), Match().ModeRow().AI_MAX_COUNT - 1);

    const TeamRankType mine = Match().m_snakePlayer->m_teamType;
    for (const auto& [team, bar] :
         {std::pair{TeamRankType::Green, "Bars/Green/You"}, std::pair{TeamRankType::Red, "Bars/Red/You"},
          std::pair{TeamRankType::Yellow, "Bars/Yellow/You"}}) {
      EXPECT_EQ(IsShown(bar), team == mine) << bar;
    }
    Quit();
  }
}

TEST_F(HudTest, TheKillFeedScrollsOnlyForRowsOfThisMatch) {
  Launch(10);
  Play("Ranking/Play");
  EXPECT_EQ(TextAt("Survivors/Count"), "100");
  const auto strike = [this](EEventType event, std::string killer) {
    Raise(event, std::move(killer), std::string("Victim"));
    // Puts successive rows a second apart, which the waits below count on.
    Wait(1);
  };
  const UIRanking& feed = *Scenes::Find<UIRanking>();
  const auto scroll = [&feed] { return feed.m_struckDownRankParent->Rect().AnchoredPosition().y; };

  strike(EEventType::Logic_Snake_StruckDown, "Ann");
  strike(EEventType::Logic_Snake_StruckDownByPlayer, "Me");
  EXPECT_THAT(Column("Killer"), ElementsAre("Ann", "Me"));
  const auto rows = feed.m_struckDownRankParent->FindAllInChildren<UIStruckDownRankItem>();
  EXPECT_EQ(rows[0]->m_struckName->GetColor(), rows[0]->m_normalKill);
  EXPECT_EQ(rows[1]->m_struckName->GetColor(), rows[1]->m_playerKillColor);
  const Vec2 topSlot = rows[0]->Object().Position();
  // The first row is now 3.6 seconds old and gone, while the second, at 2.6, is still shown and
  // has moved up into the top slot.
  Wait(1.6);
  EXPECT_THAT(Column("Killer"), ElementsAre("Me"));
  EXPECT_EQ(rows[1]->Object().Position(), topSlot);

  // The old row begins to fade only after the retry, while the new one is shown.
  strike(EEventType::Logic_Snake_StruckDown, "Old");
  Raise(EEventType::Loigc_SnakeGameRestart);
  // The restart brings snakes that move, and a kill among them would add rows of its own.
  HoldSnakes();
  strike(EEventType::Logic_Snake_StruckDown, "New");
  // The old row is 3.7 seconds old by now and the new one 2.7. A scroll of 0 shows that the end of
  // the old row did not push the new one up.
  Wait(1.7);
  EXPECT_THAT(Column("Killer"), ElementsAre("New"));
  EXPECT_EQ(scroll(), 0);
}

TEST_F(HudTest, TheLiveRankingFollowsTheLeaderboardOverSeveralMatches) {
  Launch(12);
  // The rows at rest: the rivals stop gaining, and the last slide ends.
  const auto settle = [this] {
    for (const auto& entry : Leaderboard().items) entry->m_raise = List<int>{0, 0};
    Wait(0.6);
  };
  const auto expectLeaders = [](int count) {
    List<std::string> names;
    for (const auto& entry : Leaderboard().items) {
      // The player's row has a path of its own, so the player is skipped and the next rival takes
      // the place in the list.
      if (!entry->IsPlayer() && names.Count() < count) names.push_back(entry->m_name);
    }
    EXPECT_EQ(Column("Rival/Name"), names);
  };

  // A rival that climbs into view gets a row of its own, which the next match, in any mode, must take over.
  for (const char* card : {"Endless/Play", "Time/Play", "Endless/Play", "Race/Play", "Speed/Play"}) {
    SCOPED_TRACE(card);
    Play(card);
    settle();
    expectLeaders(5);
    // The lowest row on the board is the player's, who starts in last place, so its number equals
    // the number of entries.
    EXPECT_EQ(Column("Place").back(), std::to_string(Leaderboard().items.size()));

    // The eleventh entry stands below the rivals on show and now jumps to the top, with the player
    // right behind it. The board then holds five rivals and the player in places 1 to 6, and
    // second place earns the silver mark.
    Leaderboard().items[10]->m_score = 90000;
    Leaderboard().player->m_score = 80000;
    settle();
    expectLeaders(5);
    EXPECT_THAT(Column("Place"), ElementsAre("1", "2", "3", "4", "5", "6"));
    EXPECT_EQ(Column("Score")[1], "80000");
    EXPECT_TRUE(IsShown("Player/Silver"));
    Quit();
  }

  Play("Endless/Play");
  const int leadingScore = Leaderboard().items[0]->m_score;
  // Stops the snakes and leaves the match paused, so the rivals must gain nothing. The hold
  // further down clears the pause, and they gain again though their objects are switched off.
  Match().StopSnake(true);
  Wait(10);
  EXPECT_EQ(Leaderboard().items[0]->m_score, leadingScore);
  HoldSnakes();
  Wait(10);
  EXPECT_GT(Leaderboard().items[0]->m_score, leadingScore);
}

// Rows that trade places, and a row that climbs in from below the board, never pass through each other.
TEST_F(HudTest, LiveRankingRowsNeverOverlapOrStandOutOfOrderWhileTheyResort) {
  Launch(12);
  Play("Time/Play");
  for (const Vec2 pixels : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2520, 1080}}) {
    Screen::SetPixelSize(pixels);
    Wait(0.6);
    // The player goes to the top, and a rival from far below comes into the board.
    Leaderboard().player->m_score = Leaderboard().items[0]->m_score + 1000;
    Leaderboard().items.back()->m_score = Leaderboard().player->m_score + 1000;
    // 40 frames of a sixtieth take about 0.67 seconds, a little longer than the 0.6 the rows are
    // given to settle, so the whole slide is looked at frame by frame.
    for (int frame = 0; frame < 40; ++frame) {
      Wait(1.0 / 60);
      List<Bounds> rows;
      List<std::pair<float, int>> places;
      for (const ShownItem& item : ListShownItems()) {
        if (item.path.find("LiveRanking/") == std::string::npos) continue;
        if (PathEndsWith(item.path, "Name")) rows.push_back(item.pixels);
        if (PathEndsWith(item.path, "Place")) places.emplace_back(item.pixels.min.y, std::stoi(item.text));
      }
      for (size_t i = 0; i < rows.size(); ++i) {
        for (size_t j = i + 1; j < rows.size(); ++j) {
          const Bounds both = rows[i].Intersection(rows[j]);
          // Up to one pixel of shared height is let pass; rows that stand apart have no positive
          // overlap.
          EXPECT_FALSE(both.Size().x > 0 && both.Size().y > 1) << pixels.x << "x" << pixels.y << " frame " << frame;
        }
      }
      // Nor does a place number change before its row has moved.
      std::ranges::sort(places);
      // The pairs are sorted by height first, so the place numbers must rise from the top row
      // down.
      EXPECT_TRUE(std::ranges::is_sorted(places, {}, &std::pair<float, int>::second))
          << pixels.x << "x" << pixels.y << " frame " << frame << " " << testing::PrintToString(places);
    }
  }
}

TEST_F(HudTest, ALongNameIsCutShortAndStaysReadable) {
  Launch();
  Play("Endless/Play");
  Leaderboard().player->m_name = "WWWWWWWWWWWW";
  Wait(0.3);
  const Text& name = ActiveObjectAt("LiveRanking/Player/Name").Get<Text>();
  // The lower limit on the size shows that the name is cut short and not simply shrunk until it
  // fits.
  EXPECT_GE(name.Layout().FittedSize(), 30);
  EXPECT_FALSE(name.Overflows());
}

TEST_F(HudTest, ABoostButtonSpendsOneAndItsBarLastsTheUpgradedTime) {
  Launch(1, [] {
    PlayerBag().Item(GameConsts::PropMagnetItemID).count = 1;
    for (int i = 0; i < 5; ++i) GameSaver::Record().propUpgrade->Item(GameConsts::PropMagnetID).LevelUp();
  });
  const float duration = GameSaver::Record().propUpgrade->Item(GameConsts::PropMagnetID).Duration();
  // The upgraded time must be clearly longer than the plain one, or the checks below could not
  // tell which of them the bar follows.
  ASSERT_GT(duration, ObjPropUpgradeItem(GameConsts::PropMagnetID).Duration() + 1);
  Play("Endless/Play");

  Game().Tap("Boosts/Magnet");
  EXPECT_EQ(TextAt("Boosts/Magnet"), "0");
  Wait(duration / 2);
  // None is left, so this tap must not start the time again: the bar still stands at the half
  // already waited.
  Game().Tap("Boosts/Magnet");
  EXPECT_NEAR(BarAt("BoostBars/Magnet"), 0.5, 0.02);

  PlayerBag().Item(GameConsts::PropMagnetItemID).Add(2);
  EXPECT_EQ(TextAt("Boosts/Magnet"), "2");
  // Used while the first boost still runs, so the bar starts over and lasts the whole time from
  // here: still shown 0.2 seconds before its end and gone 0.2 after.
  Game().Tap("Boosts/Magnet");
  Wait(duration - 0.2);
  EXPECT_TRUE(IsShown("BoostBars/Magnet"));
  Wait(0.4);
  EXPECT_FALSE(IsShown("BoostBars"));

  Tap("Boosts/Magnet");
  Retry();
  EXPECT_FALSE(IsShown("BoostBars"));
}

TEST_F(HudTest, ABoostBarShrinksUntilItsLastMoment) {
  Launch(1, [] { PlayerBag().Item(GameConsts::PropMagnetItemID).count = 1; });
  const float duration = ObjPropUpgradeItem(GameConsts::PropMagnetID).Duration();
  Play("Endless/Play");
  Game().Tap("Boosts/Magnet");
  const auto drawnArea = [] {
    const Vec2 size = ActiveObjectAt("BoostBars/Magnet/Fill").Rect().WorldBounds().Size();
    return size.x * size.y;
  };

  // Its round end once held the bar still for the last sixth of the time.
  float elapsed = 1;
  Wait(elapsed);
  float area = drawnArea();
  for (const float share : {0.5F, 0.8F, 0.9F, 0.97F}) {
    // Waits only for the step from the last moment to the next, as std::exchange stores the new
    // moment and returns the old one. With a duration of 10 the waits are 4, 3, 1 and 0.7.
    Wait(duration * share - std::exchange(elapsed, duration * share));
    EXPECT_LT(drawnArea(), area) << share;
    area = drawnArea();
  }
}

TEST_F(HudTest, TheScoreBonusAndTheRacePassShowInTheirOwnModes) {
  // The count of this item serves as the factor itself, so 1.2 reads as 120%.
  Launch(12, [] { PlayerBag().Item(GameConsts::ZooRaceCoinMulItem).count = 1.2; });
  Raise(EEventType::Logic_ScoreBouns_WatchOrBuy, true);
  Play("Race/Play");
  Wait(0.5);
  EXPECT_EQ(TextAt("RaceCoins/Pass/Label"), "x120%");
  EXPECT_EQ(TextAt("BoostBars/Pass/Percent"), "120%");
  EXPECT_FALSE(IsShown("BoostBars/Bonus"));
  Quit();

  // Half of the bonus time passes while the game is closed, so the bonus has to outlast the
  // relaunch and its bar must stand at one half.
  Relaunch(GameConsts::ScoreBouns_During / 2.0);
  Play("Endless/Play");
  Wait(1.1);
  EXPECT_FALSE(IsShown("BoostBars/Pass"));
  EXPECT_EQ(TextAt("BoostBars/Bonus/Percent"), "10%");
  EXPECT_NEAR(BarAt("BoostBars/Bonus"), 0.5, 0.01);
  Game().MoveClock(GameConsts::ScoreBouns_During);
  Wait(2);
  EXPECT_FALSE(IsShown("BoostBars/Bonus"));
}

}  // namespace

TEST_F(HudTest, TheScorePopupReadsFromItsFirstFrameInTheWiderViewAndIsNotSeenUnderACard) {
  Launch(1, [] { PlayerBag().Item(GameConsts::PropVisibilityItemID).count = 1; });
  Play("Endless/Play");
  // Play leaves the snake held, and it has to move again to eat.
  Match().StopSnake(false);
  Tap("Boosts/View");
  Wait(GameConsts::PropVisibilityDuration);
  // 16:9 shows the world smallest in units; 4:3 shows it larger, and 21:9 as 16:9.
  Game().SetBot(true);
  const auto isPopup = [](const ShownItem& item) { return PathEndsWith(item.path, "Popups/ScorePopup"); };
  int popups = 0;
  for (int frame = 0; frame < 5 * Driver::kFrameRate; ++frame) {
    // One step at a time, so that a popup too small in its first frame only is still caught.
    Game().RunFrames();
    popups += static_cast<int>(std::ranges::count_if(ListShownItems(), isPopup));
    for (const ShownItem& item : ListSmallTexts()) {
      if (!isPopup(item)) continue;
      ADD_FAILURE() << fmt::format("\"{}\" is {:.0f} units high", item.text, *item.size / Screen::PixelsPerUnit());
    }
  }
  // With no popup seen, the loop above has checked nothing.
  EXPECT_GT(popups, 0) << "the bot ate nothing";

  // The exit box covers the snake's head, where a popup shows, though the snake still moves and eats.
  Game().SetBot(false);
  Tap("Match/Exit");
  const auto popupAfterAMeal = [&] {
    // Writes a meal's points straight to the snake, so that both checks see the same meal and
    // differ only in whether the box is open.
    Match().m_snakePlayer->m_ateFoodScoreSum = 10;
    Wait(0.2);
    return std::ranges::any_of(ListShownItems(), isPopup);
  };
  EXPECT_FALSE(popupAfterAMeal());
  Tap("Resume");
  EXPECT_TRUE(popupAfterAMeal());
}
