/*
 * Plays three timed activities from the hub: a ladder of video rewards, a score bonus bought by
 * level, and a race whose coins open chests. Each test sets the saved record or the clock close to
 * a threshold, crosses it through the screen, and compares what was paid with the tables. Most
 * rewards are tried twice or followed by a relaunch, to show that they pay once and are saved. Two
 * race tests run on tables with one row cut out, and then again with the row back.
 */
#include "data/item_tables.h"
#include "data/snake_tables.h"
#include "engine/core/number_text.h"
#include "engine/ui/slider.h"
#include "framework/events/events.h"
#include "journeys/match_end_test.h"
#include "state/activities/obj_activity_zoo_race.h"
#include "state/activities/obj_score_bouns.h"
#include "state/activities/obj_start_challenge.h"
#include "state/inventory/rewards_manager.h"
#include "state/shop/obj_shop_snake_skin.h"
#include "support/table_cut.h"

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

namespace {

class ActivityTest : public MatchEndTest {
 protected:
  // One claim can open several reward popups in a row, so this goes on until none is left. It does
  // nothing when none is shown, which lets callers use it after a tap that should pay nothing.
  void CollectRewards() {
    while (IsShown("RewardPopUp")) {
      Tap("Actions/Collect");
      Wait(2);
    }
  }
};

using ChallengeTest = ActivityTest;

TEST_F(ChallengeTest, VideosClimbTheLadderAndEachLevelPaysOnce) {
  Launch(kEveryModeOpen);
  ObjStartChallenge& challenge = *Record().startChallenge;
  const List<int> levels = ObjStartChallenge::Levels();
  // The index counts from 0 while the cells on screen count from 1, so totalOf(1) belongs to
  // Level2. The totals run on from level to level and do not start again at each.
  const auto totalOf = [&](int index) { return challenge.watchADSCount[levels[index]]; };
  Tap("ChallengeEntry/Challenge");
  Tap("Ladder/Level1");
  Tap("Actions/Video");
  CloseVideoEarly();
  EXPECT_TRUE(challenge.receivedId.empty() && challenge.watchCount == 0);

  const double before = Coins();
  // Jumps to the second level's total, so that one more video is the first step towards the third.
  // With totals of 3 and 8 the text reads 4/8, while the bar, which starts from the level before,
  // shows 1 out of 5.
  challenge.watchCount = totalOf(1);
  Tap("Actions/Video");
  WatchVideo();
  CollectRewards();
  EXPECT_EQ(Coins(), before + GameConsts::StarterChallenge_Coin);
  EXPECT_EQ(TextAt("Watched/Count"), fmt::format("<color=#FCBB15>{}</color>/{}", totalOf(1) + 1, totalOf(2)));
  EXPECT_TRUE(IsShown("Level2/Ready") && !IsShown("Level3/Ready") && IsShown("Challenge/Open/RedDot"));
  const auto& bar = ActiveObjectAt("Bars/Bar3").Get<Slider>();
  EXPECT_EQ(bar.Value(), 1);
  EXPECT_EQ(bar.MaxValue(), totalOf(2) - totalOf(1));

  while (challenge.watchCount < challenge.endCount) Raise(EEventType::Logic_ADRewards_Claim);
  // The count now stands at its end, so each level can be claimed, in order.
  for (int i = 0; i < levels.Count(); ++i) {
    const STARTERCHALLENGE_DATA& level = *ObjStartChallenge::GetLevelData(levels[i]);
    const bool isSkin = ObjStartChallenge::IsSkin(level.ID);
    // A skin level is checked by the skin worn, so its item list is not read.
    const double held = isSkin ? 0 : PlayerBag().Count(level.REWARD_ITEMS[0]);
    // The second tap must add nothing, as the amount below is expected once.
    for (int tap = 0; tap < 2; ++tap) {
      Tap(fmt::format("Ladder/Level{}", i + 1));
      CollectRewards();
    }
    if (isSkin) {
      EXPECT_EQ(PlayerSkins().CurrentUseItem(), level.REWARD_SKIN[0]);
    } else {
      EXPECT_EQ(PlayerBag().Count(level.REWARD_ITEMS[0]), held + level.REWARD_ITEMS[1]);
    }
  }

  Tap("StarterChallenge/Frame/Close");
  Tap("ChallengeEntry/Challenge");
  // With everything claimed the entry no longer opens the panel, and after a relaunch the entry
  // itself is gone.
  EXPECT_FALSE(IsShown("Popups/StarterChallenge") || IsShown("Challenge/Open/RedDot"));
  Relaunch();
  EXPECT_FALSE(IsShown("ChallengeEntry/Challenge"));
}

class ScoreBonusTest : public ActivityTest {
 protected:
  static ObjScoreBouns& Bonus() { return *Record().scoreBouns; }

  // Measures what a fixed raise of 100 really adds to the score in an Endless match, so that any
  // bonus in force shows in the gain. It has to start from the hub and returns there, so it can be
  // called again.
  int ScoreOfABite() {
    Play("Endless");
    const int before = Player().m_foodScore;
    Player().IncreaseFoodScore(100);
    const int gain = Player().m_foodScore - before;
    CrashIntoResult();
    Tap("Actions/Home");
    return gain;
  }
};

TEST_F(ScoreBonusTest, ABoughtLevelRaisesTheNextMatchsScore) {
  Launch(kEveryModeOpen);
  const int plain = ScoreOfABite();
  const int price = (*Bonus().GetNextCost())[1];
  // Exactly the price of one level: the first purchase leaves nothing for the second.
  SetCount(GameConsts::Coin, price);
  Tap("BonusEntry/Bonus");
  EXPECT_EQ(TextAt("Actions/Buy"), fmt::format("x{}", price));
  Tap("Actions/Buy");
  EXPECT_EQ(Coins(), 0);
  EXPECT_TRUE(IsShown("Level1/Reached") && IsShown("Level2/Ahead"));
  EXPECT_TRUE(IsShown("Level1/Current") && !IsShown("Level2/Current"));
  EXPECT_EQ(TextAt("Level1/Percent"), fmt::format("{}%", ObjScoreBouns::GetAllPrecentRate()[0]));

  // Without coins this opens the shop, and the level stays at the first.
  Tap("Actions/Buy");
  EXPECT_EQ(Bonus().level, GameConsts::ScoreBouns_FirstID);
  Tap("ShopPopUp/Close");
  Tap("ScoreBonusPopUp/Frame/Close");
  EXPECT_GT(Bonus().GetCurrectRate(), 1);
  // The raised score is rounded down: a plain gain of 33 at a rate of 1.5 gives 49.
  EXPECT_EQ(ScoreOfABite(), FloorToInt(Bonus().GetCurrectRate() * static_cast<float>(plain)));
}

TEST_F(ScoreBonusTest, TheWindowLastsOverARelaunchAndEndsByTheClock) {
  Launch(kEveryModeOpen);
  EXPECT_FALSE(IsShown("Bonus/Open/Timer"));
  Tap("BonusEntry/Bonus");
  EXPECT_EQ(TextAt("TimeLeft/Count"), "Not started");
  EXPECT_FALSE(IsShown("Level1/Current"));
  // One video buys one level, so after as many videos as there are rates nothing is left to buy.
  for (int level = 0; level < ObjScoreBouns::GetAllPrecentRate().Count(); ++level) {
    Tap("Actions/Video");
    WatchVideo();
  }
  EXPECT_FALSE(IsShown("Actions/Buy") || IsShown("Actions/Video") || IsShown("Bonus/Open/RedDot"));

  // Skips all but 3727 seconds of the window, which is 1:02:07. The label may lose up to seven
  // seconds during the launch and still begin with 01:02:0. After ten more seconds it stands at
  // 01:01:57 or a little less.
  Relaunch((Bonus().activityTime->m_endTime - DateTime::Now()).TotalSeconds() - 3727);
  EXPECT_THAT(TextAt("Bonus/Open/Timer/Time"), testing::StartsWith("01:02:0"));
  Tap("BonusEntry/Bonus");
  Wait(10);
  EXPECT_THAT(TextAt("TimeLeft/Count"), testing::StartsWith("01:01:5"));

  // Moves the clock by the whole time that was left at the relaunch, so the window is certainly
  // over while its panel is still open.
  Game().MoveClock(3727);
  WaitUntil([] { return !Bonus().IsScoreBouns(); });
  EXPECT_EQ(TextAt("TimeLeft/Count"), "Not started");
  Wait(1.1);
  EXPECT_EQ(ActiveObjectAt("Body/Track").Get<Slider>().Value(), 0);
  EXPECT_TRUE(IsShown("Actions/Buy") && IsShown("Bonus/Open/RedDot") && !IsShown("Bonus/Open/Timer"));
}

class RaceTest : public ActivityTest {
 protected:
  static constexpr int kRaceCoin = GameConsts::ActivityCoinItemID;

  static ObjActivityZooRace& Race() { return *Record().zooRace; }
  static double RaceCoins() { return ObjActivityZooRace::GetActivityCoin(); }
  // A stop names only a chest. The chest's row holds the goods as one flat list, which is split
  // here into amounts looked up by item ID.
  static ItemAmounts GoodsOf(const LEVEL_ACTIVITYREWARD_DATA& stop) {
    return RewardsManager::SplitList(DICT_REWARD_CHEST::Para()[stop.REWARD_CHEST].REWARD_ITEMS);
  }

  // Checks the hub first and then the page with the mode cards, and leaves the game on that page.
  // A caller that needs the hub again has to relaunch.
  void ExpectRaceOver() {
    EXPECT_FALSE(IsShown("Popups/ZooRace") || IsShown("RacePasses") || IsShown("RaceEntry/Race"));
    Tap("Home/Play");
    EXPECT_TRUE(IsShown("Cards/Endless") && !IsShown("Cards/Race"));
  }
};

TEST_F(RaceTest, ARunEarnsTheCoinsThatOpenAChest) {
  Launch(kEveryModeOpen);
  const LEVEL_ACTIVITYREWARD_DATA& first = Race().rewardsList[0];
  // One coin short of the first chest, so there is no red dot yet and a single coin from the run
  // is enough to bring it.
  SetCount(kRaceCoin, first.ACTIVE_COINCOUNT - 1);
  Tap("RaceEntry/Race");
  EXPECT_FALSE(IsShown("Race/Open/RedDot"));
  for (int i = Race().rewardsList.Count() - 1; i >= 0; --i) {
    const LEVEL_ACTIVITYREWARD_DATA& stop = Race().rewardsList[i];
    Tap(fmt::format("Track/Stop{}", i + 1));
    EXPECT_EQ(TextAt("Goods/Coins/Count"), "x" + ToText(GoodsOf(stop)[GameConsts::Coin]));
    // The first extra slot is needed only from the third kind of goods on.
    EXPECT_EQ(IsShown("Goods/Slot1"), GoodsOf(stop).Count() > 2);
    // A skin ID of 0 stands for a stop without a skin.
    EXPECT_EQ(IsShown("Goods/Skin"), stop.REWARD_SKIN[0] > 0);
    // One bubble serves every stop, so its arrow has to move under the stop that was tapped.
    EXPECT_NEAR(ActiveObjectAt("ChestBubble/Arrow").Position().x,
                ActiveObjectAt(fmt::format("Track/Stop{}", i + 1)).Position().x, 1);
    Tap("CloseBubble");
  }

  Tap("Actions/Play");
  WaitForStart();
  EXPECT_EQ(Match().m_currentGameMode, GameMode::Activity);
  CrashIntoResult();
  Tap("Actions/Home");
  EXPECT_TRUE(IsShown("Race/Open/RedDot"));

  Tap("RaceEntry/Race");
  // Sets the exact price whatever the run earned, with the panel open, so the shown value has to
  // follow the change.
  SetCount(kRaceCoin, first.ACTIVE_COINCOUNT);
  EXPECT_EQ(TextAt("RaceCoins/Value"), ToText(first.ACTIVE_COINCOUNT));
  const double before = Coins();
  for (int tap = 0; tap < 2; ++tap) {
    Tap("Track/Stop1");
    CollectRewards();
  }
  EXPECT_EQ(Coins(), before + GoodsOf(first)[GameConsts::Coin]);
  EXPECT_FALSE(IsShown("Stop1/Ready") || IsShown("ChestBubble") || IsShown("Race/Open/RedDot"));
}

TEST_F(RaceTest, AStopWhoseChestLostItsRowGoesAndIsThereToClaimWithTheRowBack) {
  const TemporaryFolder tables;
  // Has to be set before the launch that reads the tables. A table file in this folder is used in
  // place of the built one, and the folder must outlive the relaunch below.
  m_options.app.tablesFolder = tables.Path();
  WriteTableWithout<REWARD_CHEST_DATA>(tables.Path(), 8080101);
  Launch(kEveryModeOpen);
  SetCount(kRaceCoin, Race().rewardsList[0].ACTIVE_COINCOUNT);
  const double before = Coins();
  Tap("RaceEntry/Race");
  EXPECT_FALSE(IsShown("Track/Stop1"));
  EXPECT_TRUE(IsShown("Track/Stop2"));
  EXPECT_FALSE(IsShown("Race/Open/RedDot"));
  // Sends the claim directly, since the hidden stop cannot be tapped. The handler has to refuse it
  // by itself and pay nothing.
  Raise(EEventType::Logic_Claim_UIZooRaceReward, Race().rewardsList[0].ID);
  EXPECT_EQ(Coins(), before);
  // The missing row is met several times in this run but reported once.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The table REWARD_CHEST has no row 8080101")));

  // With the cut file gone, the relaunch reads the full table again. The coins were never spent,
  // so the stop can be claimed at once.
  std::filesystem::remove(tables.Path() / REWARD_CHEST_DATA::kTable);
  Relaunch();
  Tap("RaceEntry/Race");
  Tap("Track/Stop1");
  CollectRewards();
  EXPECT_EQ(Coins(), before + GoodsOf(Race().rewardsList[0])[GameConsts::Coin]);
}

TEST_F(RaceTest, AStopWhoseSkinLostAPartGoesAloneAndGivesTheSkinWithTheRowBack) {
  const TemporaryFolder tables;
  m_options.app.tablesFolder = tables.Path();
  const LEVEL_ACTIVITYREWARD_DATA second = ReadBuiltTable<LEVEL_ACTIVITYREWARD_DATA>()[8090102];
  const int skin = second.REWARD_SKIN[0];
  // Follows the stop to its skin and the skin to the first part of its head. Only that part's row
  // is cut, so the stop, the chest and the skin keep their own rows.
  const int part = ReadBuiltTable<SNAKE_DATA>()[skin].SNAKE_HEAD[0];
  WriteTableWithout<SNAKEBODY_DATA>(tables.Path(), part);
  Launch(kEveryModeOpen);
  const int worn = PlayerSkins().CurrentUseItem();
  SetCount(kRaceCoin, second.ACTIVE_COINCOUNT);
  Tap("RaceEntry/Race");
  // The first stop is claimed so that a red dot could come only from the second, which has enough
  // coins but must not count as ready.
  Tap("Track/Stop1");
  CollectRewards();
  EXPECT_FALSE(IsShown("Track/Stop2"));
  EXPECT_TRUE(IsShown("Track/Stop3") && IsShown("Track/Stop6"));
  EXPECT_FALSE(IsShown("Race/Open/RedDot"));
  const double before = Coins();
  // The chest's coins could still be paid, but a stop gives all of its goods or none: no coins, no
  // skin and no claimed mark.
  Raise(EEventType::Logic_Claim_UIZooRaceReward, second.ID);
  EXPECT_EQ(Coins(), before);
  EXPECT_FALSE(PlayerSkins().IsBuyItem(skin) || Race().IsClaimedChest(second.ID));
  EXPECT_EQ(PlayerSkins().CurrentUseItem(), worn);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(fmt::format("The table SNAKEBODY has no row {}", part))));

  std::filesystem::remove(tables.Path() / SNAKEBODY_DATA::kTable);
  Relaunch();
  Tap("RaceEntry/Race");
  Tap("Track/Stop2");
  CollectRewards();
  EXPECT_EQ(Coins(), before + GoodsOf(second)[GameConsts::Coin]);
  EXPECT_EQ(PlayerSkins().CurrentUseItem(), skin);
}

TEST_F(RaceTest, APassMultipliesWhatAVideoGives) {
  Launch(kEveryModeOpen);
  Tap("RaceEntry/Race");
  Tap("Actions/Pass");
  EXPECT_THAT(TakeReports(), IsSupersetOf({"shop_show prop_goldenpass", "shop_show prop_silverpass"}));
  Tap("Gold/Buy");
  EXPECT_THAT(TakeReports(), Contains("pass_click golden"));
  Tap("Actions/Confirm");
  WaitUntilShown("RewardPopUp");
  CollectRewards();
  EXPECT_TRUE(IsShown("Gold/Owned") && !IsShown("Gold/Buy") && IsShown("Silver/Buy"));
  Tap("RacePasses/Frame/Close");

  // The second value in the pass's row is a factor on the coins of one video. With a factor of 3
  // and 10 coins a video, the button reads x30.
  const int gain = DICT_IAP::Para()[GameConsts::GoldenPassportID].REWARD_ITEMS[1] * GameConsts::ZooRaceADSAddCoint;
  const double before = RaceCoins();
  EXPECT_EQ(TextAt("Actions/Video"), fmt::format("x{}", gain));
  TakeReports();
  Tap("Actions/Video");
  WatchVideo();
  EXPECT_EQ(TextAt("RaceCoins/Value"), ToText(before + gain));
  // The coins are counted before the video's result is reported.
  const List<std::string> reports = TakeReports();
  // Finds a report by how it begins, as the coin line goes on with amounts that are not checked
  // here.
  const auto placeOf = [&reports](std::string_view start) {
    return std::ranges::find_if(reports, [start](const std::string& line) { return line.starts_with(start); }) -
           reports.begin();
  };
  EXPECT_LT(placeOf("item_sum prop_race coin"), placeOf("video_result free_pass_video 1"));

  // Clears the earlier reports, so the lines read next come from this opening alone. An owned pass
  // is no longer reported as on show.
  TakeReports();
  Tap("Actions/Pass");
  EXPECT_THAT(TakeReports(), AllOf(Contains("shop_show prop_silverpass"), Not(Contains("shop_show prop_goldenpass"))));
}

TEST_F(RaceTest, TheCountdownClosesThePanelOnce) {
  Launch(kEveryModeOpen);
  // Leaves about eight seconds, few enough to wait for the countdown to run out with the panel
  // open.
  Relaunch((Race().activityTimer->m_endTime - DateTime::Now()).TotalSeconds() - 8);
  Tap("RaceEntry/Race");
  EXPECT_THAT(TextAt("TimeLeft/Value"), testing::MatchesRegex("0m [1-8]s"));
  Wait(10);
  // Closing is reported once, even though the wait goes on past the end.
  EXPECT_THAT(TakeReports(), Contains("zooreward_close").Times(1));
  ExpectRaceOver();
}

TEST_F(RaceTest, TheWallClockClosesThePanelAndThePasses) {
  Launch(kEveryModeOpen);
  Tap("RaceEntry/Race");
  Tap("Actions/Pass");
  // A jump of the full duration passes the end at one stroke, without the countdown running
  // through its last seconds. The passes lie over the panel, and both have to close.
  Game().MoveClock(Race().duration);
  Wait(2);
  ExpectRaceOver();
  Relaunch();
  ExpectRaceOver();
}

}  // namespace
