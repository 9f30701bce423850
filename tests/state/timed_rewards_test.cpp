/*
 * Checks rewards that hang on time or on watched videos: sign-in days, online boxes, a score
 * bonus, a countdown and a challenge. Jump() moves the clock under a running app, Restart() moves
 * it while the app is closed, and RunSeconds() plays on; the tests set these against each other
 * because the rewards treat them differently. Claims mostly go in as events, and the amounts are
 * chosen so that the coin total tells which rewards were paid.
 */
#include "state/state_test.h"

namespace {

/// Days 1 to 6 give as many coins as their number.
class SignInTest : public StateTest {
 protected:
  SignInTest() {
    UseFeature(GameConsts::SystemUnlockSign);
    for (int day = 1; day <= 6; ++day) m_days.push_back({.ID = 8040100 + day, .REWARD_ITEMS = {kCoin, day}});
    // The last day keeps its prizes in RANDOM_REWARD: the first week gives the skin, and a week
    // that finds it owned gives the four stars.
    m_days.push_back({.ID = 8040107, .REWARD_ITEMS = {0}, .RANDOM_REWARD = {kStar, 4, kGiftSkin, 1}});
    UseRows(m_days);
    Launch();
  }
  /// The days from the next launch on, less the row of `missing`.
  void UseDaysWithout(int missing) {
    // Filtering a copy leaves m_days whole, so a test can put the missing row back later.
    List<SIGNIN_DATA> kept = m_days;
    std::erase_if(kept, [&](const SIGNIN_DATA& day) { return day.ID == missing; });
    UseRows(kept);
  }

  List<SIGNIN_DATA> m_days;
};

TEST_F(SignInTest, MovesOnOneDayAtTheMidnightAfterAClaim) {
  // Three unclaimed days do not move the calendar: day 1 is still the one to claim. Doubled, it
  // pays 2 coins, and the second claim of the same day pays nothing.
  Jump(3 * kDay);
  Raise(Logic_SignDay, true);
  Raise(Logic_SignDay);
  EXPECT_EQ(Coins(), 2);

  // The clock goes from 10:00 to 23:00, then two days back and two forward to 23:00 again. It
  // never passes the midnight after the claim, so today stays signed.
  for (const double seconds : {13 * kHour, -2 * kDay, 2 * kDay}) {
    Jump(seconds);
    EXPECT_TRUE(Record().sign->SignToday()) << seconds;
  }
  Jump(kHour);
  Raise(Logic_SignDay);
  // Thirty days away still advance the calendar by one, so day 3 is paid next.
  Restart(30 * kDay);
  Raise(Logic_SignDay);
  EXPECT_EQ(Coins(), 2 + 2 + 3);
}

TEST_F(SignInTest, TheFirstWeekEndsWithTheSkinAndTheNextWithAnUndoubledPrize) {
  for (int day = 0; day < 14; ++day) {
    Raise(Logic_SignDay, true);
    EXPECT_EQ(PlayerSkins().IsBuyItem(kGiftSkin), day >= 6);
    Restart(kDay);
  }
  // Days 1 to 6 add up to 21 coins, doubled and paid in two weeks: 84. The stars stay at 4
  // although that claim asked for doubling as well.
  EXPECT_EQ(Coins(), 2 * 2 * 21);
  EXPECT_EQ(PlayerBag().Count(kStar), 4);
  EXPECT_EQ(Record().sign->Day(1).state, SignDayState::NotObtained);
  EXPECT_EQ(Record().sign->Day(2).state, SignDayState::Lock);
}

TEST_F(SignInTest, ADayWithoutItsRowIsPassedOverAndTheLastWaitsForItsRow) {
  UseDaysWithout(8040101);
  Restart();
  // With m_day at 1 the next claim pays day 2, so the day without a row has been skipped.
  EXPECT_EQ(Record().sign->m_day, 1);
  Raise(Logic_SignDay);
  EXPECT_EQ(Coins(), 2);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("The table SIGNIN has no row 8040101")));

  UseDaysWithout(8040107);
  for (int day = 3; day <= 6; ++day) {
    Restart(kDay);
    Raise(Logic_SignDay);
  }
  Restart(kDay);
  // The last day is not skipped as day 1 was. The claim is refused and the day stays open, so it
  // can be claimed once its row is back.
  EXPECT_FALSE(Record().sign->CanClaimToday());
  Raise(Logic_SignDay, true);
  EXPECT_EQ(Record().sign->Day(7).state, SignDayState::NotObtained) << "refused, and not used up";
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("The table SIGNIN has no row 8040107")));
  UseRows(m_days);
  Restart();
  Raise(Logic_SignDay);
  EXPECT_TRUE(PlayerSkins().IsBuyItem(kGiftSkin));
  EXPECT_EQ(Coins(), 2 + 3 + 4 + 5 + 6);
}

class OnlineRewardTest : public StateTest {
 protected:
  OnlineRewardTest() {
    UseRows<ONLINEREWARD_DATA>({{.ID = 1, .NEXT_ID = 2, .REWARD_ITEMS = {kCoin, 1}, .CD = 10},
                                {.ID = 2, .REWARD_ITEMS = {kCoin, 10}, .CD = 5}});
    Launch();
  }
  void OpenAfter(double seconds) {
    RunSeconds(seconds);
    Raise(Logic_OnlineReward_Open);
  }
};

TEST_F(OnlineRewardTest, OnlyTimeInTheGameFillsABox) {
  RunSeconds(6);
  Restart(kHour);
  // 6 + 3 seconds of play fall short of the 10 the box needs, and the hour spent closed adds
  // nothing. Two more seconds fill it.
  OpenAfter(3);
  EXPECT_EQ(Coins(), 0);
  OpenAfter(2);
  // The second box starts its own 5 seconds when the first is opened, so opening again at once
  // gives nothing.
  OpenAfter(0);
  EXPECT_EQ(Coins(), 1);
}

TEST_F(OnlineRewardTest, TheBoxesReturnAtTheFirstMidnightOfARunAndAtEachLaterStartAndNotBefore) {
  // 11 and 6 seconds just exceed the waits of 10 and 5, and a full round pays 1 + 10 = 11 coins.
  const auto openBoth = [this] {
    OpenAfter(11);
    OpenAfter(6);
  };
  openBoth();
  Jump(kDay);
  openBoth();
  EXPECT_EQ(Coins(), 22);
  Jump(kDay);
  openBoth();
  EXPECT_EQ(Coins(), 22) << "a second midnight in one run brings no boxes";
  Restart();
  openBoth();
  EXPECT_EQ(Coins(), 33);

  // The app starts on the day before the last boxes were opened, then returns to that very day.
  // Neither step counts as a new day, so no box may appear.
  Restart(-kDay);
  RunSeconds(11);
  Jump(kDay);
  EXPECT_FALSE(Record().onlineReward->boxAvailable);
  EXPECT_EQ(Record().onlineReward->m_rewardID, 0);
}

TEST_F(OnlineRewardTest, ABoxWithoutItsRowIsPassedOverForTheNextThereIsEvenWhenItWasOnItsWay) {
  const ONLINEREWARD_DATA first{.ID = 1, .NEXT_ID = 2, .REWARD_ITEMS = {kCoin, 1}, .CD = 10};
  const ONLINEREWARD_DATA second{.ID = 2, .NEXT_ID = 3, .REWARD_ITEMS = {kCoin, 10}, .CD = 5};
  const ONLINEREWARD_DATA third{.ID = 3, .REWARD_ITEMS = {kCoin, 100}, .CD = 5};
  // Box 1 names box 2 as its successor, but that row is absent. Box 3 has to take its place, which
  // gives 1 + 100 coins.
  UseRows<ONLINEREWARD_DATA>({first, third});
  Restart();
  OpenAfter(11);
  OpenAfter(6);
  EXPECT_EQ(Coins(), 101);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("The table ONLINEREWARD has no row 2")));

  UseRows<ONLINEREWARD_DATA>({first, second, third});
  Restart(kDay);
  OpenAfter(11);
  // This time box 2 is already filling in the saved record when its row disappears. Box 3 must
  // step in again, adding another 101 coins in all.
  UseRows<ONLINEREWARD_DATA>({first, third});
  Restart();
  OpenAfter(6);
  EXPECT_EQ(Coins(), 202);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("The table ONLINEREWARD has no row 2")));
}

class ScoreBonusTest : public StateTest {
 protected:
  ScoreBonusTest() {
    UseRows<SCOREBONUS_DATA>(
        {{.ID = GameConsts::ScoreBouns_FirstID, .NEXT_ID = 2, .SELL_PRICE = {kCoin, 300}, .SCORE_MUL = 1.3F},
         {.ID = 2, .SELL_PRICE = {kCoin, 300}, .SCORE_MUL = 1.9F}});
    Launch();
  }
  static ObjScoreBouns& Bonus() { return *Record().scoreBouns; }
};

TEST_F(ScoreBonusTest, ALevelCostsItsPriceOrAVideo) {
  // As a float 1.3 lies slightly below its decimal value, so its bonus comes to 29.99 percent and
  // a little more, and is cut to 29 instead of 30.
  EXPECT_THAT(Bonus().GetAllPrecentRate(), ElementsAre(29, 90));
  PlayerBag().Item(kCoin).Add(500);

  Raise(Logic_ScoreBouns_WatchOrBuy, false);
  // Only 200 coins are left for a price of 300, so the level stays where it is.
  Raise(Logic_ScoreBouns_WatchOrBuy, false);
  EXPECT_EQ(Bonus().GetCurrectRate(), 1.3F);
  Raise(Logic_ScoreBouns_WatchOrBuy, true);
  // The top level is already reached, so this video changes nothing and is not reported.
  Raise(Logic_ScoreBouns_WatchOrBuy, true);

  EXPECT_EQ(Coins(), 200);
  EXPECT_TRUE(Bonus().IsTopLevel());
  EXPECT_THAT(TakeReported("score_bonus", "bonustype"), ElementsAre("coin", "video"));
}

TEST_F(ScoreBonusTest, EndsFourHoursAfterItsFirstLevel) {
  Raise(Logic_ScoreBouns_WatchOrBuy, true);
  Restart(3 * kHour);
  Raise(Logic_ScoreBouns_WatchOrBuy, true);
  // The end of another activity's timer must not end the bonus.
  Raise(Logic_ActivityTimer_End, "NewcomerPackage");
  // Three hours are gone, and the second level bought there does not prolong the bonus. With the
  // 1.1 seconds that each Jump() plays, this stops about four seconds before the fourth hour and
  // the next one passes it.
  Jump(kHour - 5);
  EXPECT_EQ(Bonus().GetCurrectRate(), 1.9F);
  Jump(5);
  EXPECT_EQ(Bonus().GetCurrectRate(), 1);

  Raise(Logic_ScoreBouns_WatchOrBuy, true);
  Restart(5 * kHour);
  EXPECT_FALSE(Bonus().IsScoreBouns());
}

using ActivityTimerTest = StateTest;

TEST_F(ActivityTimerTest, CountsDownToItsEndThoughTheClockIsSetBack) {
  Watch({Logic_ActivityTimer_End});
  ObjActivityTimer timer;
  List<float> updates;
  timer.SetUpdateFunc([&](float left) { updates.push_back(left); });
  EXPECT_EQ(timer.StartTimer(), ObjActivityTimer::TimerStatus::Close);

  // Started one second ago with a length of three, the timer has two seconds left and reports
  // every half second. The end itself comes as the event, not as an update of 0.
  timer.InitTime("Test", DateTime::Now().AddSeconds(-1), 3);
  m_clock.Move(-kDay);
  RunSeconds(5);

  EXPECT_THAT(updates, ElementsAre(1.5F, 1.0F, 0.5F));
  EXPECT_EQ(TakeEvents().Count(), 1);
  EXPECT_EQ(LastParam<std::string>(Logic_ActivityTimer_End), "Test");
}

using StartChallengeTest = StateTest;

TEST_F(StartChallengeTest, CountsVideosWhileOpenAndPaysEachLevelOnce) {
  constexpr int kFirst = GameConsts::ADRewardFirst;
  // The level of 99 keeps the challenge closed until it is unlocked by hand, so the first two
  // videos do not count.
  UseFeature(GameConsts::SystemUnlockStarterChallenge, 99);
  UseRows<STARTERCHALLENGE_DATA>({{.ID = kFirst, .NEXT_ID = 2, .WATCH_ADS_COUNT = 3, .REWARD_ITEMS = {kCoin, 150}},
                                  {.ID = 2, .WATCH_ADS_COUNT = 8, .REWARD_SKIN = {kGiftSkin, 1}}});
  Watch({Logic_StarterChallenge_Finish});
  Launch();
  const auto watch = [](int videos) {
    for (int i = 0; i < videos; ++i) Raise(Logic_ADRewards_Claim);
  };
  ObjStartChallenge& challenge = *Record().startChallenge;

  watch(2);
  Record().unlock->UnlockSystem(GameConsts::SystemUnlockStarterChallenge);
  watch(5);
  int barTotal = 0;
  // Of the five counted videos three fill the first level. Two go towards the second, whose bar is
  // 8 - 3 = 5 long.
  EXPECT_EQ(challenge.GetLevelProgress(challenge.GetCurrectLv(), barTotal), 2);
  EXPECT_EQ(barTotal, 5);
  EXPECT_TRUE(challenge.HasUnreceived());
  challenge.ClaimLvRewards(kFirst);
  challenge.ClaimLvRewards(kFirst);
  EXPECT_FALSE(challenge.HasUnreceived());
  watch(3);
  challenge.ClaimLvRewards(2);

  Launch();
  // The eighth video and the last claim have finished the challenge, so one more leaves the count
  // at 8.
  watch(1);
  EXPECT_EQ(Record().startChallenge->watchCount, 8);
  EXPECT_EQ(Coins(), 150);
  EXPECT_TRUE(PlayerSkins().IsBuyItem(kGiftSkin));
  EXPECT_EQ(TakeEvents().Count(), 1);
}

}  // namespace
