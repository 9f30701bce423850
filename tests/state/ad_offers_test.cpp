/*
 * Checks when the game state offers ads and what they earn: paced interstitials, trial skins, the
 * skin bar and the daily videos. Game events are raised as the game would raise them, and the
 * outcome is read from watched events, the saved record or the local ad network. An interstitial
 * has to pass two gates, the pacing kept in the record and the facade's own timer, so tests of the
 * first clear the second.
 */
#include "services/ads/advertisement_manager.h"
#include "services/local/local_ad_network.h"
#include "state/state_test.h"

namespace {

class AdOffersTest : public StateTest {
 protected:
  static void FinishMatches(int count) {
    for (int i = 0; i < count; ++i) Raise(Logic_GameCount_Add);
  }
  static LocalAdNetwork& Ads() { return App::Get<LocalAdNetwork>(); }
  // Looked up at each use, so that it follows the current record after a relaunch or restart.
  static ObjInterstitialAD& Pacing() { return *Record().interstital; }

  /// Lets the ads load, and opens the facade's own gate.
  void OpenTheGate() {
    RunFrames(10);
    AdvertisementManager::SetInterstitialTimer(0);
    RunFrames(3);
  }
};

TEST_F(AdOffersTest, InterstitialsWaitForTheTenthMatchAndThenForTheirCoolDown) {
  Watch({Logic_Interstital_Play_Finish});
  Launch();
  OpenTheGate();
  FinishMatches(9);
  // Nine matches are one short, so this request must not show anything.
  Raise(Logic_Interstital_Enable, true);
  EXPECT_FALSE(Ads().IsShowing());

  FinishMatches(1);
  List<bool> answers;
  Pacing().SetFinishCallBack([&](bool shown) { answers.push_back(shown); });
  Raise(Logic_Interstital_Enable, true);
  ASSERT_TRUE(Ads().IsShowing());
  Ads().Close();
  // Clears the facade's timer after the first ad, leaving the record's 120 s as the only wait to
  // measure.
  OpenTheGate();
  EXPECT_TRUE(LastParam<bool>(Logic_Interstital_Play_Finish));

  RunSeconds(119);
  EXPECT_FALSE(Ads().IsShowing());
  // At about 121 s the next ad comes by itself, without another enable event. The finish callback
  // belonged to the first ad, so answers still holds one entry.
  RunSeconds(2);
  EXPECT_TRUE(Ads().IsShowing());
  Ads().Close();
  RunFrames(3);
  EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(AdOffersTest, AQuietPanelHoldsAnInterstitialBackUntilItCloses) {
  Launch();
  FinishMatches(10);
  Restart();
  EXPECT_EQ(Pacing().m_status, InterstitialStatus::CD);
  OpenTheGate();

  // A video replaces the 120 s that follow a launch with 90 s.
  Raise(Logic_ADRewards_Claim);
  Raise(Logic_UIBasePanelOpen, "ShopPopUp");
  // Past the 90 s but well short of 120, so an ad is due and only the open panel holds it back.
  // Closing a different panel does not release it.
  RunSeconds(91);
  Raise(Logic_UIBasePanelClose, "SignIn");
  EXPECT_FALSE(Ads().IsShowing());
  Raise(Logic_UIBasePanelClose, "ShopPopUp");
  EXPECT_TRUE(Ads().IsShowing());
}

TEST_F(AdOffersTest, ATryWaitsForAnAdAndARefusedOneCostsACoolDown) {
  Watch({Logic_Interstital_Play_Finish});
  Launch();
  FinishMatches(10);

  // Shuts the facade's gate for 60 s. The try first waits because no ad has loaded yet; once one
  // has, the facade refuses it, which reports false and starts the cool-down.
  AdvertisementManager::SetInterstitialTimer(60);
  Pacing().PlayIntertitalADS(false);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  RunSeconds(2);

  EXPECT_EQ(TakeEvents().Count(), 1);
  EXPECT_FALSE(LastParam<bool>(Logic_Interstital_Play_Finish));
  EXPECT_EQ(Pacing().m_status, InterstitialStatus::CD);
}

// After five matches the check just restarts the game, and after the sixth it offers a skin.
// Trying that skin and checking again brings one more restart but no second offer.
TEST_F(AdOffersTest, OneVideoLendsATrialSkinThatWouldNeedThree) {
  Watch({Logic_TrySkin_Show, Loigc_SnakeGameRestart});
  Launch();
  FinishMatches(5);
  Raise(Logic_TrySkin_CheckShow);
  FinishMatches(1);
  Raise(Logic_TrySkin_CheckShow);
  Raise(Logic_TrySkin_Try, LastParam<int>(Logic_TrySkin_Show));
  Raise(Logic_TrySkin_CheckShow);
  EXPECT_THAT(TakeEvents(), ElementsAre(Loigc_SnakeGameRestart, Logic_TrySkin_Show, Loigc_SnakeGameRestart));

  // The loan lasts 6000 s: one second before that the skin is still in use, and at 6000
  // CheckAdItem answers true.
  m_clock.Move(5999);
  EXPECT_FALSE(PlayerSkins().CheckAdItem());
  EXPECT_EQ(PlayerSkins().CurrentUseItem(), kRentedSkin);
  m_clock.Move(1);
  EXPECT_TRUE(PlayerSkins().CheckAdItem());
}

TEST_F(AdOffersTest, ScoresFillTheSkinBarAndOnlyAFullBarIsForfeited) {
  UseRows<LEVEL_ADSKIN_DATA>(
      {{.ID = GameConsts::LevelADSkin_FirstID, .WATCH_ADS_COUNT = 2, .SCORE = 1000, .REWARD_SKIN = {kGiftSkin}}});
  Launch();
  ObjLevelADSkin& ladder = *Record().levelADSkin;
  // Scored before the required matches are played, so it does not count: the bar below holds 900 +
  // 300 and no more.
  Raise(Logic_LevelADSkin_AddScore, 5000);
  FinishMatches(6);

  Raise(Logic_LevelADSkin_AddScore, 900);
  // The bar stands at 900 of 1000, so cancelling keeps it. At 1200 the same call empties it.
  Raise(Logic_LevelADSkin_Cancel);
  Raise(Logic_LevelADSkin_AddScore, 300);
  float last = 0;
  // 1200 of 1000 gives 1.2, and the argument receives the share before the latest score, 0.9.
  EXPECT_FLOAT_EQ(ladder.GetScoreProcess(last), 1.2F);
  EXPECT_FLOAT_EQ(last, 0.9F);
  Raise(Logic_LevelADSkin_Cancel);
  EXPECT_EQ(ladder.playerScore, 0);

  Raise(Logic_LevelADSkin_AddScore, 1000);
  Raise(Logic_LevelADSkin_WatchADS);
  EXPECT_FALSE(PlayerSkins().IsBuyItem(kGiftSkin));
  Raise(Logic_LevelADSkin_WatchADS);
  Launch();
  EXPECT_EQ(PlayerSkins().CurrentUseItem(), kGiftSkin);
  // Read from the record again, since the reference above was taken before the relaunch.
  EXPECT_FALSE(Record().levelADSkin->IsUnlock());
}

TEST_F(AdOffersTest, TheDailyVideosWaitForTheirChapterAndStartOverEachDay) {
  UseRows<DAILYADS_DATA>({{.ID = 1, .WATCH_ADS_COUNT = 3, .CD = 60}});
  Launch();
  ObjDailyWatchAD& offer = *Record().dailyWatchAD;
  // Longer than the 60 s cool-down, so the chapter alone keeps the offer hidden.
  m_clock.Move(61);
  EXPECT_FALSE(offer.ChackShow());

  Record().tile->m_currentChapter += 9;
  offer.RefreshTimeUI();
  // All three videos of the day are used up, which hides the offer although the chapter is now
  // reached.
  offer.m_ADCount = 3;
  offer.RefreshTimeUI();
  offer.ChackShow();
  EXPECT_FALSE(offer.m_isShow);

  m_clock.Move(kDay);
  // The new day resets the count here, before the clock moves another 61 s past the cool-down.
  offer.RefreshTimeUI();
  m_clock.Move(61);
  offer.ChackShow();
  EXPECT_TRUE(offer.m_isShow);
}

}  // namespace
