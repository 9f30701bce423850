/*
 * Kills the player's snake and follows the offer to bring it back: what it costs, how its
 * countdown runs, what holds it back and what it leaves behind. A crash leads to the offer, and
 * from there a payment, a video or the end of the count leads to a revived snake or the result.
 * Several tests open something over the offer, such as a shop, a video or the exit box, and check
 * that the count stands still meanwhile. Others let the match end or be left under it, after which
 * no popup may remain.
 */
#include "arena/rival/snake_ai.h"
#include "engine/ui/button.h"
#include "framework/events/events.h"
#include "journeys/match_end_test.h"
#include "state/league/obj_rank.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;

namespace {

class ReviveTest : public MatchEndTest {
 protected:
  static std::string SecondsLeft() { return TextAt("Paid/Frame/Body/Disc/Count"); }

  static List<Vec2> RivalHeads() {
    List<Vec2> heads;
    for (const SnakeAI* rival : Scenes::FindAll<SnakeAI>()) heads.push_back(rival->GetHeadParentPos());
    return heads;
  }

  // The score may already be higher, as a revived snake can eat at once.
  void ExpectRevivedWithScore(int score) {
    EXPECT_FALSE(Player().m_isDead || IsShown("Popups/Revive"));
    EXPECT_GE(Player().m_foodScore, score);
  }
};

TEST_F(ReviveTest, CardsGoFirstThenCoinsAtAPriceThatDoublesUntilTheNextMatch) {
  Launch();
  SetCount(GameConsts::RespawnCardID, 1);
  SetCount(GameConsts::Coin, 600);
  Play("Endless");
  Player().m_foodScore = 500;

  // One card and 600 coins: the card goes first and leaves the coins alone, then 200 leaves 400,
  // then the doubled price of 400 leaves nothing.
  constexpr std::tuple<const char*, const char*, double> kRevives[] = {
      {"Pay/Card", "1", 600}, {"Pay/Coin", "200", 400}, {"Pay/Coin", "400", 0}};
  for (const auto& [icon, price, coinsLeft] : kRevives) {
    CrashIntoOffer();
    EXPECT_TRUE(IsShown(icon));
    EXPECT_EQ(TextAt("Pay/Price"), price);
    Tap("Actions/Pay");
    ExpectRevivedWithScore(500);
    EXPECT_EQ(Coins(), coinsLeft);
  }
  EXPECT_EQ(PlayerBag().Count(GameConsts::RespawnCardID), 0);

  CrashIntoResult();
  Tap("Actions/Retry");
  CrashIntoOffer();
  EXPECT_EQ(TextAt("Pay/Price"), "200");
}

// A revive starts the snake without boosts, so one spent while dead would be lost.
TEST_F(ReviveTest, TheBoostButtonsAreOffWhileThePlayerIsDeadAndOnceTheMatchIsOver) {
  Launch();
  SetCount(GameConsts::RespawnCardID, 1);
  // Two magnets: the tap while dead leaves 2, the one after the revive leaves 1, and the one in
  // the next match leaves 0.
  SetCount(GameConsts::PropMagnetItemID, 2);
  Play("Endless");
  const auto magnetButton = [] { return ActiveObjectAt("Boosts/Magnet").Get<Button>().Responds(); };
  // A tap that the switched-off button ignores must still change nothing.
  const auto tapMagnet = [this, magnetButton] {
    // Taps by the way that fits the button's state, then returns the number left as the button
    // shows it.
    magnetButton() ? Game().Tap("Boosts/Magnet") : TapSwitchedOff("Boosts/Magnet");
    return TextAt("Boosts/Magnet");
  };

  Crash();
  Wait(0.5);
  // The button is off from the death itself, before the offer comes up.
  EXPECT_FALSE(magnetButton());
  EXPECT_EQ(tapMagnet(), "2");
  WaitUntilShown("Popups/Revive");
  Tap("Actions/Pay");
  EXPECT_TRUE(magnetButton());
  EXPECT_EQ(tapMagnet(), "1");

  CrashIntoResult();
  EXPECT_FALSE(magnetButton());
  // Nor does the steering show through the result's dim.
  EXPECT_FALSE(IsShown("Controls/Joystick") || IsShown("Controls/SpeedUp"));
  Tap("Actions/Retry");
  WaitForStart();
  EXPECT_EQ(tapMagnet(), "0");
  EXPECT_TRUE(IsShown("Controls/Joystick") && IsShown("Controls/SpeedUp"));
}

TEST_F(ReviveTest, TheOfferedPlaceFollowsTheRivalsWhoPassAndIsTheResultsToo) {
  Launch();
  Play("Endless");
  ObjRank& board = *Record().rank;
  // A score from the middle of the board leaves rivals on both sides, so there are some behind to
  // pass.
  board.player->m_score = board.items[board.items.Count() / 2]->m_score;
  CrashIntoOffer();
  const int offered = std::stoi(TextAt("Paid/Frame/Body/Stakes/Rank/Value"));
  // Rivals keep growing during the countdown; these two pass the dead snake.
  for (const int behind : {offered, offered + 1}) board.items[behind]->m_score = board.player->m_score + 1000;
  Wait(0.5);
  EXPECT_EQ(TextAt("Paid/Frame/Body/Stakes/Rank/Value"), std::to_string(offered + 2));

  // One more passes in the last second.
  Wait(GameConsts::RespawnCommonCountDown - 1.5);
  // Places count from one and the list from zero, so at place 11 the next rival behind has index
  // 11. With half a second spent before, the wait leaves about one second of the count.
  board.items[offered + 2]->m_score = board.player->m_score + 1000;
  std::string lastOffered;
  // The offer's text is gone once it closes, so each check notes the place until then.
  WaitUntil([&lastOffered] {
    if (!IsShown("Popups/Revive")) return true;
    lastOffered = TextAt("Paid/Frame/Body/Stakes/Rank/Value");
    return false;
  });
  WaitForResult();
  EXPECT_EQ(lastOffered, std::to_string(offered + 3));
  EXPECT_EQ(TextAt("Common/Stats/Rank/Value"), lastOffered);
}

TEST_F(ReviveTest, AVideoRevivesOnlyWhenWatchedToItsEnd) {
  Launch();
  Play("Endless");
  Player().m_foodScore = 500;
  CrashIntoOffer();

  Tap("Paid/Frame/Actions/Video");
  CloseVideoEarly();
  EXPECT_TRUE(Player().m_isDead);
  // After the unfinished video the countdown runs on.
  WaitUntil([] { return SecondsLeft() == "3"; }, 3);

  TakeReports();
  Tap("Paid/Frame/Actions/Video");
  // Nothing in the arena moves under the video.
  const List<Vec2> heads = RivalHeads();
  ASSERT_FALSE(heads.empty());
  // A second in which the rivals would otherwise have moved.
  Wait(1);
  EXPECT_EQ(RivalHeads(), heads);
  WatchVideo();
  ExpectRevivedWithScore(500);
  List<std::string> reports = TakeReports();
  // Keeps only the lines about videos and revives, whose exact order is checked next.
  std::erase_if(reports,
                [](const std::string& line) { return !line.starts_with("video") && !line.starts_with("relife"); });
  EXPECT_THAT(reports, ElementsAre("video_click free_relife_video", StartsWith("relife_click Vedio endless"),
                                   "video_result free_relife_video 1", "video_close free_relife_video 1",
                                   StartsWith("relife_close endless"), StartsWith("relife_type Vedio endless")));
}

TEST_F(ReviveTest, AShortPurseHoldsTheCountWhileTheShopIsOpen) {
  Launch();
  SetCount(GameConsts::RespawnCardID, 0);
  // One coin short of the first price, so paying opens the shop instead.
  SetCount(GameConsts::Coin, 199);
  Play("Endless");
  CrashIntoOffer();

  Tap("Actions/Pay");
  // Longer than the whole count of five, which must still read 5 under the shop.
  Wait(6);
  EXPECT_TRUE(IsShown("Popups/ShopPopUp"));
  EXPECT_EQ(SecondsLeft(), "5");
  EXPECT_EQ(Coins(), 199);
  // A card gained in the shop must change the price as soon as the shop closes, from coins to one
  // card.
  SetCount(GameConsts::RespawnCardID, 1);

  Tap("ShopPopUp/Close");
  EXPECT_EQ(TextAt("Pay/Price"), "1");
  WaitUntilShown("Popups/Result", 5);
}

TEST_F(ReviveTest, TimeThatRunsOutInTheShopLeavesNothingBeneathTheResult) {
  Launch(kEveryModeOpen);
  SetCount(GameConsts::RespawnCardID, 0);
  SetCount(GameConsts::Coin, 0);
  Play("Time");
  CrashIntoOffer();
  Tap("Actions/Pay");
  // Puts a reward over the shop, which already lies over the offer, so three layers must go when
  // the clock runs out.
  Raise(EEventType::Logic_UIRewardPopup_Show, GameConsts::RespawnCardID, 1);
  Raise(EEventType::Logic_GameMode_Time, 1 - Match().ModeRow().LEVEL_TIME);
  WaitForResult();
  EXPECT_FALSE(IsShown("Popups/ShopPopUp") || IsShown("Popups/RewardPopUp") || IsShown("Popups/Revive"));
  Tap("Actions/Retry");
  // These taps need buttons that nothing left over covers, in the result and then in the new
  // match.
  Tap("Match/Exit");
}

TEST_F(ReviveTest, ATeamTakesItsSnakeBackForNothingButItsScore) {
  Launch(kEveryModeOpen);
  Play("Team");
  const double coins = Coins();
  // Once with the button that skips the wait, which must work almost at once, and once by waiting
  // it out.
  for (const bool impatient : {true, false}) {
    Player().m_foodScore = 500;
    CrashIntoOffer();
    if (impatient) Game().Tap("Actions/Now");
    WaitUntil([] { return !Player().m_isDead; }, impatient ? 0.1 : 3);
    // Unlike a paid revive, this one costs part of the score.
    EXPECT_LT(Player().m_foodScore, 500);
    EXPECT_FALSE(IsShown("Popups/Revive"));
  }
  EXPECT_EQ(Coins(), coins);
}

TEST_F(ReviveTest, TheOfferWaitsBehindTheExitBoxAndEndsWithItsMatch) {
  Launch();
  Play("Endless");
  Tap("Match/Exit");
  Crash();
  // Time enough for the offer to come and run out, had the exit box not held it back; after Resume
  // it starts from a full count.
  Wait(7);
  EXPECT_FALSE(IsShown("Popups/Revive") || IsShown("Popups/Result"));
  Tap("Actions/Resume");
  EXPECT_EQ(SecondsLeft(), "5");
  // Brings the snake back, so the loop below starts from a running match.
  Tap("Actions/Pay");

  // Left once while the offer waits, and once before it is due.
  for (const double secondsDead : {2.0, 0.0}) {
    Tap("Match/Exit");
    Crash();
    Wait(secondsDead);
    Tap("Actions/Quit");
    Wait(1);
    EXPECT_FALSE(IsShown("Popups/Revive"));
    // The box is opened and closed again in a new match, since closing it is what let the offer
    // through before.
    Play("Endless");
    Tap("Match/Exit");
    Tap("Actions/Resume");
    EXPECT_FALSE(IsShown("Popups/Revive"));
  }
  EXPECT_EQ(MatchesPlayed(), 0);
}

TEST_F(ReviveTest, WaitingDeadBehindTheExitBoxWinsNoPlaces) {
  Launch(kEveryModeOpen);
  Play("Ranking");
  Tap("Match/Exit");
  Crash();
  Wait(1.1);
  // Notes how many were alive soon after the death, then makes it look as if nearly all had fallen
  // while the box was open.
  const int survivors = Match().m_aliveSnakeSum;
  Match().m_aliveSnakeSum = 1;
  TakeReports();
  Tap("Actions/Resume");
  // The place comes from the time of death; counted on Resume it would be near 1. Two places are
  // allowed for rivals that fell before the number was noted.
  EXPECT_NEAR(std::stoi(TextAt("Place/Value")), survivors, 2);
  EXPECT_THAT(TakeReports(), AllOf(Contains(StartsWith("relife_close")), Not(Contains(StartsWith("relife_show")))));
}

}  // namespace
