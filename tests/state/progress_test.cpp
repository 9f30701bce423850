/*
 * Checks what a player builds up over time: levels and the features they open, login days, play
 * time, boost upgrades and passed levels. Small tables go in before Launch, then the tests feed in
 * experience, events or clock moves and read the record. Several of them restart the game to tell
 * what is kept from what is worked out anew or lost.
 */
#include "state/state_test.h"

namespace {

class ProgressTest : public StateTest {
 protected:
  ProgressTest() {
    // EXP is the cost of leaving a level, so levels 2, 3 and 4 begin at totals of 10, 30 and 60.
    UseRows<PLAYER_LEVEL_DATA>(
        {{.ID = 1, .EXP = 10}, {.ID = 2, .EXP = 20}, {.ID = 3, .EXP = 30}, {.ID = 4, .EXP = 40}});
  }
  static ObjAchievement& Achievement() { return *Record().achievement; }
};

TEST_F(ProgressTest, ExperienceCarriesOverUpToTheTopLevelAndALevelUpSaves) {
  Launch();
  Watch({Logic_LevelUp});

  Achievement().GetExp(45);
  // 45 pays 10 for level 1 and 20 for level 2, and 15 remain at level 3. Two levels gained in one
  // call raise a single event.
  EXPECT_THAT(TakeEvents(), ElementsAre(Logic_LevelUp));
  EXPECT_EQ(Record().rankingChart->player->m_level, 3);
  // The test never asks for a save, so the level and the 15 points found after this launch come
  // from the one that the level-up made.
  Launch();
  EXPECT_EQ(Achievement().m_level, 3);
  EXPECT_EQ(Achievement().m_exp, 15);

  Achievement().GetExp(1000);
  Achievement().GetExp(1000);
  EXPECT_THAT(TakeEvents(), ElementsAre(Logic_LevelUp));
  EXPECT_EQ(Achievement().m_level, 4);
  // 15 + 1000 pays 30 for level 3 and leaves 985. Level 4 is the last row, so its own EXP of 40 is
  // not taken and the next 1000 simply add up.
  EXPECT_EQ(Achievement().m_exp, 1985);
}

TEST_F(ProgressTest, FeaturesOpenOnTheWayHomeWithAPopupAndAtLaunchWithout) {
  constexpr int kSpin = GameConsts::SystemUnlockLuckyspin;
  constexpr int kSlot = GameConsts::SystemUnlockSlot;
  UseRows<SYSTEM_DATA>(
      {{.ID = kSlot, .UNLOCK_GAMES = 3, .UNLOCK_TYPE = 1}, {.ID = kSpin, .UNLOCK_GAMES = 2, .UNLOCK_TYPE = 1}});
  // Watching starts before Launch, so a feature that opened too early, at level 1, would show up
  // in the first list of events.
  Watch({Logic_Unlock_System, Logic_Unlock_System_PopCommon, Logic_LuckySpin_Unlock});
  Launch();

  // This reaches level 2, the number in the UNLOCK_GAMES of kSpin, but nothing opens before the
  // player comes home. The second return raises nothing more.
  Achievement().GetExp(10);
  EXPECT_FALSE(IsFeatureUnlocked(kSpin));
  Raise(Game_BackHome);
  Raise(Game_BackHome);
  EXPECT_THAT(TakeEvents(), ElementsAre(Logic_Unlock_System, Logic_Unlock_System_PopCommon, Logic_LuckySpin_Unlock));

  Achievement().GetExp(20);
  Restart();
  EXPECT_THAT(TakeEvents(), ElementsAre(Logic_Unlock_System, Logic_Unlock_System));
  EXPECT_EQ(Record().unlock->unlockedSystem, (OrderedSet<int>{kSpin, kSlot}));
}

TEST_F(ProgressTest, ALoginDayCountsOncePerLocalDay) {
  Launch();
  // Each pair holds the time away and the count expected after it. From 10:00 the clock goes to
  // 23:00, then to 1:00 on the next day, which counts. A day back and forth adds nothing, and five
  // days away add one.
  const std::pair<double, int> launches[] = {{13 * kHour, 1}, {2 * kHour, 2}, {-kDay, 2}, {kDay, 2}, {5 * kDay, 3}};
  for (const auto& [secondsAway, days] : launches) {
    Restart(secondsAway);
    EXPECT_EQ(Achievement().Count(AchievementType::LoginDay), days) << secondsAway;
  }
}

TEST_F(ProgressTest, PlayTimeCountsInWholeHoursAndNeverBackwards) {
  UseFeature(GameConsts::SystemUnlockChallenge);
  UseRows<ACHIEVEMENT_DATA>({{.ID = 6081301, .DEMAND_COUNT = 2}, {.ID = 6081302, .DEMAND_COUNT = 1}});
  Launch();
  const auto play = [this](double seconds) {
    Achievement().RecordLoginTime();
    m_clock.Move(seconds);
    Achievement().RecordQuitTime();
  };

  play(7199);
  play(-kHour);
  // 7199 seconds are one whole hour, and the move back takes nothing away. The second row asks for
  // just 1 hour, yet nothing can be claimed, because the first row with its 2 hours comes first.
  EXPECT_FALSE(Achievement().IsSomethingClaim());
  // The odd seconds were kept, so this one completes 7200 and with them the second hour.
  play(1);
  EXPECT_TRUE(Achievement().IsSomethingClaim());
}

TEST_F(ProgressTest, EachBoughtLevelLengthensTheBoost) {
  constexpr int kBoost = GameConsts::PropMagnetID;
  UseRows<ITEMS_BOOST_DATA>({{.ID = kBoost, .TIME = 8, .FIRST_LEVEL_ID = 101}});
  UseRows<ITEMS_BOOST_LEVEL_DATA>({{.ID = 101, .NEXT_ID = 102, .ADD_TIME = 50},
                                   {.ID = 102, .NEXT_ID = 103, .ADD_TIME = 1},
                                   {.ID = 103, .ADD_TIME = 0.5F}});
  Launch();
  ObjPropUpgradeItem& boost = Record().propUpgrade->Item(kBoost);

  // The first level's ADD_TIME of 50 is not applied: 8 stands alone, then come 8 + 1 and 9 + 0.5.
  // Raising the last level changes nothing and sends no report.
  for (const float seconds : {8.0F, 9.0F, 9.5F, 9.5F}) {
    EXPECT_EQ(boost.Duration(), seconds);
    boost.LevelUp();
  }
  EXPECT_THAT(TakeReported("skilllv_unlock", "skilllv"), ElementsAre("102", "103"));
}

TEST_F(ProgressTest, PassedLevelsLastOnlyUntilTheNextLaunch) {
  constexpr int kFirst = GameConsts::Level_First;
  UseRows<LEVEL_DATA>({{.ID = kFirst, .NEXT_ID = 2}, {.ID = 2}});
  Launch();

  EXPECT_TRUE(Record().levels->LevelPassed(30));
  // Level 2 has no NEXT_ID, so passing it succeeds and leaves it current.
  EXPECT_TRUE(Record().levels->LevelPassed(0));
  EXPECT_EQ(Record().levels->currentLevelID, 2);
  EXPECT_EQ(Record().levels->GetLevel(kFirst)->bestScore, 30);
  Restart();
  // The progress is gone because the save writes levels as an empty object.
  EXPECT_EQ(Record().levels->currentLevelID, kFirst);
}

}  // namespace
