/*
 * Runs the awards screen in the real game: progress is written straight into the saved record,
 * then taps and on-screen texts show what the player gets. The fixture's helpers lead from one
 * achievement type to its saved item, to the table row of its present level and to its card on
 * screen. Because the level in the record picks the table row, a claim that raises the level also
 * changes what Step() returns.
 */
#include "engine/core/number_text.h"
#include "engine/scene/scene_object.h"
#include "state/inventory/obj_bag.h"
#include "state/obj_player.h"
#include "state/progress/obj_achievement.h"
#include "support/game_test.h"

namespace {

class AchievementsTest : public GameTest {
 protected:
  static constexpr int kAwardsOpen = 12;

  static ObjAchievement& Awards() { return *GameSaver::Record().achievement; }
  static ObjAchievementItem& Kind(AchievementType type) { return *Awards().GetItem(static_cast<int>(type)); }
  static const ACHIEVEMENT_DATA& Step(AchievementType type) { return DICT_ACHIEVEMENT::Para()[Kind(type).m_levelID]; }
  static std::string Row(AchievementType type) { return fmt::format("Award{}", static_cast<int>(type)); }
  static int PlaceOf(AchievementType type) { return ActiveObjectAt(Row(type)).SiblingIndex(); }
};

TEST_F(AchievementsTest, AReachedStepLeadsTheListAndPaysOnce) {
  constexpr auto kType = AchievementType::AliveTime;
  Launch(kAwardsOpen);
  const ACHIEVEMENT_DATA step = Step(kType);  // a copy: the relaunch below reloads the tables
  const std::string row = Row(kType);
  // This type is kept in seconds while its target is in minutes. With a target of 5 the record
  // holds 299, which must show as 4/5 and 80%, so a begun minute does not count.
  Awards().Set(kType, step.DEMAND_COUNT * 60 - 1);
  Tap("AwardsEntry/Awards");
  EXPECT_EQ(TextAt(row + "/Task"), fmt::format(fmt::runtime(step.NAME), step.DEMAND_COUNT));
  EXPECT_EQ(TextAt(row + "/Progress/Count"), fmt::format("{}/{}", step.DEMAND_COUNT - 1, step.DEMAND_COUNT));
  EXPECT_FALSE(IsShown(row + "/Claim") || IsShown("Awards/Open/RedDot"));
  EXPECT_EQ(TextAt(row + "/Waiting/Reached"), fmt::format("{}%", (step.DEMAND_COUNT - 1) * 100 / step.DEMAND_COUNT));
  Tap("Achievements/Close");

  Awards().Add(kType, 1);
  // And a second one to claim, which stands below the first.
  constexpr auto kNext = AchievementType::Kill;
  const int nextStep = Kind(kNext).m_levelID;
  Awards().Set(kNext, Step(kNext).DEMAND_COUNT);
  EXPECT_TRUE(IsShown("Awards/Open/RedDot"));
  Tap("AwardsEntry/Awards");
  EXPECT_EQ(PlaceOf(kType), 0);
  EXPECT_EQ(PlaceOf(kNext), 1);
  // The pixel is taken before the first claim. A later tap by name would follow the card if it
  // moved and so could not prove that it stayed.
  const Vec2 nextClaim = TapPixelOf(Row(kNext) + "/Claim");
  const double before = PlayerBag().Count(step.REWARD_ITEMS[0]);
  TakeReports();
  Tap(row + "/Claim");
  EXPECT_THAT(TakeReports(), testing::IsSupersetOf({std::string("achievement_click receive"),
                                                    "achievement_receive coin_" + ToText(step.REWARD_ITEMS[1])}));
  Tap("Actions/Collect");
  EXPECT_EQ(PlayerBag().Count(step.REWARD_ITEMS[0]), before + step.REWARD_ITEMS[1]);
  // Claiming is itself progress for another kind, which counts finished achievements.
  EXPECT_EQ(Awards().Count(AchievementType::FinishAchievement), 1);

  // The cards keep their places while the screen is open, so the next tap where the second one was claims it.
  EXPECT_EQ(PlaceOf(kType), 0);
  Game().TapAt(nextClaim);
  Tap("Actions/Collect");
  EXPECT_EQ(Kind(kNext).m_levelID, nextStep + 1);
  EXPECT_EQ(Kind(kType).m_levelID, step.ID + 1);
  // They sort again as it opens: the claimed ones, a step further than the rest, go last.
  Tap("Achievements/Close");
  Tap("AwardsEntry/Awards");
  // Indexes start at 0, so among 10 cards these two stand at 8 and 9.
  EXPECT_EQ(PlaceOf(kType), Awards().m_achievementItems.Count() - 2);
  EXPECT_EQ(PlaceOf(kNext), Awards().m_achievementItems.Count() - 1);

  Relaunch();
  EXPECT_EQ(Kind(kType).m_levelID, step.ID + 1);
}

TEST_F(AchievementsTest, TheLastClaimCompletesAKind) {
  constexpr auto kType = AchievementType::Kill;
  Launch(kAwardsOpen, [] {
    while (DICT_ACHIEVEMENT::Para().Contains(Kind(kType).m_levelID + 1)) ++Kind(kType).m_levelID;
    // Two above the target shows that the count is not capped: a target of 50 reads 52/50.
    Awards().Set(kType, Step(kType).DEMAND_COUNT + 2);
  });
  const int target = Step(kType).DEMAND_COUNT;
  const std::string row = Row(kType);
  Tap("AwardsEntry/Awards");
  EXPECT_EQ(TextAt(row + "/Progress/Count"), fmt::format("{}/{}", target + 2, target));
  // Kept for after the claim, when there is no further level and the card must go on showing this
  // task.
  const std::string task = TextAt(row + "/Task");
  Tap(row + "/Claim");
  Tap("Actions/Collect");
  Wait(2);

  Game().ScrollTo(row);
  EXPECT_EQ(TextAt(row + "/Task"), task);
  EXPECT_TRUE(IsShown(row + "/Done"));
  for (const char* gone : {"/Claim", "/Waiting", "/Reward", "/Star/Grey"}) EXPECT_FALSE(IsShown(row + gone)) << gone;
  Tap("Achievements/Shop");
  EXPECT_TRUE(IsShown("ShopPopUp"));
}

}  // namespace
