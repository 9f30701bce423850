#include <fmt/format.h>

#include "arena/match/snake_manager.h"
#include "arena/player/snake_player.h"
#include "engine/app/screen.h"
#include "state/obj_player.h"
#include "state/progress/obj_achievement.h"
#include "support/game_test.h"

namespace {

// A control's touch area is at least 120 units a side, so that a thumb finds it on a phone.
class TouchAreaTest : public GameTest {
 protected:
  /// Fails for each control of the screen now up that is too small to touch, at 16:9 and at 21:9.
  void ExpectRoomyControls() {
    for (const Vec2 pixels : {Vec2{1280, 720}, Vec2{2520, 1080}}) {
      Screen::SetPixelSize(pixels);
      Wait(0.5);
      for (const ShownItem& item : ListSmallControls()) {
        const Vec2 units = item.pixels.Size() / Screen::PixelsPerUnit();
        ADD_FAILURE() << fmt::format("{} at {}x{} is {:.0f} x {:.0f}", item.path, pixels.x, pixels.y, units.x, units.y);
      }
    }
    Screen::SetPixelSize({1280, 720});
    Wait(0.5);
  }
};

}  // namespace

// Dialogs and popups, and the screens that end a match.
namespace {

constexpr int kEveryFeatureOpen = 12;

TEST_F(TouchAreaTest, SignInAndItsReward) {
  Launch(2);
  Tap("SignInEntry/SignIn");
  ExpectRoomyControls();
  Tap("Actions/Claim");
  ExpectRoomyControls();
}

TEST_F(TouchAreaTest, NewcomerPack) {
  Launch(kEveryFeatureOpen);
  Tap("NewcomerEntry/Newcomer");
  ExpectRoomyControls();
}

TEST_F(TouchAreaTest, ScoreBonus) {
  Launch(kEveryFeatureOpen);
  Tap("BonusEntry/Bonus");
  ExpectRoomyControls();
}

TEST_F(TouchAreaTest, StarterChallenge) {
  Launch(kEveryFeatureOpen);
  Tap("ChallengeEntry/Challenge");
  ExpectRoomyControls();
}

TEST_F(TouchAreaTest, LeagueAndItsTiers) {
  Launch(kEveryFeatureOpen);
  Tap("LeagueEntry/League");
  ExpectRoomyControls();
  Tap("Standing/Tiers");
  ExpectRoomyControls();
}

TEST_F(TouchAreaTest, Awards) {
  Launch(kEveryFeatureOpen, [] { GameSaver::Record().achievement->Set(AchievementType::Kill, 1000); });
  Tap("AwardsEntry/Awards");
  ExpectRoomyControls();
}

TEST_F(TouchAreaTest, LuckySpinAndItsOdds) {
  Launch(kEveryFeatureOpen);
  Tap("SpinEntry/Spin");
  ExpectRoomyControls();
  Tap("Body/Odds");
  ExpectRoomyControls();
}

TEST_F(TouchAreaTest, SlotsAndItsOdds) {
  Launch(kEveryFeatureOpen);
  Tap("SlotsEntry/Slots");
  ExpectRoomyControls();
  Tap("PayTable/Odds");
  ExpectRoomyControls();
}

TEST_F(TouchAreaTest, ZooRaceAndItsPasses) {
  Launch(kEveryFeatureOpen);
  Tap("RaceEntry/Race");
  ExpectRoomyControls();
  Tap("Actions/Pass");
  ExpectRoomyControls();
}

TEST_F(TouchAreaTest, ReviveOfferAndResult) {
  Launch(kEveryFeatureOpen);
  Tap("Home/Play");
  Tap("Endless/Play");
  SnakePlayer& player = *SnakeManager::Instance()->m_snakePlayer;
  WaitUntil([&player] { return player.CanDie(); });
  player.Dead();
  WaitUntilShown("Popups/Revive");
  ExpectRoomyControls();
  Tap("Paid/Frame/Close");
  WaitUntilShown("Popups/Result");
  Wait(1.5);
  ExpectRoomyControls();
}

}  // namespace
